#include "gameplay/ParseOperation.h"

#include "gameplay/Divider.h"
#include "gameplay/QueuePusher.h"

#include <daokit/Filter.h>
#include <mapvault/Mapvault.h>
#include <plotwheel/Driver.h>
#include <records/ArtifactsService.h>
#include <story/NodaTranslator.h>

#include <QDebug>

namespace vesperholm {

ParseOperation::ParseOperation(std::string id, std::shared_ptr<mapvault::Mapvault> data,
                               std::shared_ptr<QueuePusher> queuePusher,
                               std::shared_ptr<Divider> divider, std::function<void()> completion)
    : completion_(std::move(completion)), data_(std::move(data)), divider_(std::move(divider)),
      queuePusher_(std::move(queuePusher)), id_(std::move(id)) {}

std::vector<Noda> ParseOperation::nodesInMemory() const {
    std::lock_guard guard(lock_);
    return nodesInMemory_;
}

void ParseOperation::wrapUp() {
    if (wrappedUp_.exchange(true)) return;
    if (completion_) completion_();
    finish();
}

void ParseOperation::execute() {
    if (isCancelled()) return wrapUp();
    auto nodes = data_->findWithId(id_);
    if (nodes.empty()) {
        qWarning().noquote() << QString::fromStdString("parse: no story node with id " + id_);
        return wrapUp();
    }
    if (isCancelled()) return wrapUp();
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    collect(nodes.front()).then([weak](const std::vector<Noda>& records) {
        auto self = weak.lock();
        if (!self) return;
        // Nothing to push would leave the parse queue waiting for good.
        if (self->isCancelled() || records.empty()) return self->wrapUp();
        self->deliver(records);
    });
}

async::Future<std::vector<Noda>> ParseOperation::collect(treeloom::XMLNodeElement node) {
    async::Promise<std::vector<Noda>> collected;
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    auto driver = std::make_shared<plotwheel::Driver>(std::move(node), data_, shared_from_this());
    driver->next().then([weak, collected, driver](const std::vector<plotwheel::DriverObject>& results) {
        auto self = weak.lock();
        // A cancelled parse gathers nothing more; the caller sees the cancellation and finishes.
        if (!self || self->isCancelled()) return collected.resolve({});
        auto records = NodaTranslator().nodas(results);
        {
            std::lock_guard guard(self->lock_);
            self->nodesInMemory_.insert(self->nodesInMemory_.end(), records.begin(), records.end());
        }
        if (records.empty()) return collected.resolve({});
        const auto& first = plotwheel::elementOf(results.front());
        bool skip = records.size() == 1 && first.text.empty();
        const auto* message = std::get_if<Message>(&records.front());
        if (!skip && message && message->type() == TellerType::answer)
            return collected.resolve(records);
        self->collect(first).onResult([collected, records](const std::vector<Noda>& more) {
            auto all = records;
            all.insert(all.end(), more.begin(), more.end());
            collected.resolve(std::move(all));
        });
    });
    return collected.future();
}

void ParseOperation::deliver(const std::vector<Noda>& records) {
    auto divided = divider_->divide(records);
    if (divided.empty()) return wrapUp();
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    queuePusher_->push(divided, [weak] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard guard(self->lock_);
            self->nodesInMemory_.clear();
        }
        self->wrapUp();
    });
}

async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
ParseOperation::artefactsWithName(const std::string& name) {
    std::vector<plotwheel::ArtefactWithoutElement> inMemory;
    {
        std::lock_guard guard(lock_);
        for (const auto& record : nodesInMemory_)
            if (const auto* a = std::get_if<Artifact>(&record); a && a->name == name)
                inMemory.push_back({a->id, a->name, a->state, a->createDate});
    }
    async::Promise<std::vector<plotwheel::ArtefactWithoutElement>> found;
    queuePusher_->services()
        .artifacts->dao.fetchOrFail(daokit::Filter::nameEqualsIgnoringCase(name))
        .onResult([found, inMemory, name](const std::optional<std::vector<Artifact>>& stored) {
            // The engine waits for an answer: a failed read counts as nothing stored.
            if (!stored)
                qWarning().noquote() << QString::fromStdString(
                    "parse: stored artefacts named " + name + " could not be read");
            std::vector<plotwheel::ArtefactWithoutElement> all;
            for (const auto& a : stored.value_or(std::vector<Artifact>()))
                all.push_back({a.id, a.name, a.state, a.createDate});
            all.insert(all.end(), inMemory.begin(), inMemory.end());
            found.resolve(std::move(all));
        });
    return found.future();
}

} // namespace vesperholm
