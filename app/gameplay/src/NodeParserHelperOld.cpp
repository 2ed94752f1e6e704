#include "gameplay/NodeParserHelperOld.h"

#include "gameplay/ParseOperation.h"
#include "gameplay/QueuePusher.h"

#include <records/MessagesService.h>

#include <QDebug>

#include <algorithm>

namespace vesperholm {

NodeParserHelperOld::NodeParserHelperOld(std::shared_ptr<Divider> divider_,
                                         std::shared_ptr<DefaultsSettings> defaults,
                                         std::shared_ptr<QueuePusher> pusher,
                                         std::shared_ptr<mapvault::Mapvault> data_)
    : divider(std::move(divider_)), defaultsSettings(std::move(defaults)),
      queuePusher(std::move(pusher)), data(std::move(data_)),
      queue("parse", operations::QueuePriority::low) {}

void NodeParserHelperOld::parseFrom(const std::string& id, std::function<void()> completion) {
    queue.addOperation(
        std::make_shared<ParseOperation>(id, data, queuePusher, divider, std::move(completion)));
}

void NodeParserHelperOld::resume(std::function<void()> completion) {
    std::weak_ptr<NodeParserHelperOld> weak = weak_from_this();
    queuePusher->services().messages->tryGetAll().then(
        [weak, completion](const std::optional<std::vector<Message>>& stored) {
            if (!stored) {
                qWarning() << "parse: the stored chat could not be read; the story does not go on";
                return;
            }
            auto self = weak.lock();
            if (!self || stored->empty()) {
                if (completion) completion();
                return;
            }
            std::vector<std::string> ids;
            for (const auto& message : *stored)
                if (std::find(ids.begin(), ids.end(), message.elementId) == ids.end())
                    ids.push_back(message.elementId);
            const auto& start = ids.size() < 3 ? ids.front() : ids[ids.size() - 2];
            self->parseFrom(start, completion);
        });
}

Coordinator::Coordinator(std::shared_ptr<NodeParserHelperOld> parser,
                         std::shared_ptr<DefaultsSettings> settings)
    : nodeParser(std::move(parser)), defaultSettings(std::move(settings)) {}

void Coordinator::continueAfter(const Noda& record, std::function<void()> completion) {
    auto parser = nodeParser;
    std::string id = idOf(record);
    parser->queuePusher->services().messages->tryDeleteAnswers().then(
        [parser, id, completion](bool deleted) {
            if (!deleted) {
                qWarning() << "parse: the offered answers could not be removed; the story does not go on";
                return;
            }
            parser->parseFrom(id, completion);
        });
}

} // namespace vesperholm
