/*
 * Keeps the current delivery plan as one row whose content column is compact JSON. On the way in,
 * the translator encodes the plan's flags, records and optional parts; on the way out it rebuilds
 * them, dropping records it cannot recognise. The creation date travels in a column of its own.
 * Reading the plan back tells a store that failed apart from a store that holds no plan.
 */
#include "records/DeliveryPlanService.h"

#include "records/DatabaseHelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vesperholm {

namespace {

// Every plan is written under this one id, so saving a plan replaces the one before it.
constexpr const char* currentPlan = "current";

QString q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string s(const QJsonValue& value) {
    return value.toString().toStdString();
}

// Written in UTC with milliseconds: 1000 ms after the epoch becomes "1970-01-01T00:00:01.000Z". An
// invalid date becomes an empty string, which reads back as invalid.
QString date(const QDateTime& moment) {
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODateWithMs) : QString();
}
QDateTime date(const QJsonValue& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// The "kind" field is what decode chooses by, and the other keys must match the ones it reads.
// Whether the record was seen is not written.
QJsonObject encode(const Noda& record) {
    if (const auto* m = std::get_if<Message>(&record))
        return {{"kind", "message"},
                {"id", q(m->id)},
                {"elementId", q(m->elementId)},
                {"text", q(m->text)},
                {"type", q(m->typeValue)},
                {"isCorrectChoice", m->isCorrectChoice},
                {"createDate", date(m->createDate)}};
    // Noda has just two alternatives and Message is ruled out above, so this get cannot throw.
    const auto& a = std::get<Artifact>(record);
    return {{"kind", "artifact"}, {"id", q(a.id)},       {"elementId", q(a.elementId)},
            {"name", q(a.name)},  {"state", a.state}, {"createDate", date(a.createDate)}};
}

// Missing fields read as empty text, false or an invalid date. An unknown kind gives nothing, so
// one odd record can be skipped without losing the plan. The initialisers go by position: the
// literal false is haveSeen, as delivered records start unseen.
std::optional<Noda> decode(const QJsonObject& o) {
    const auto kind = o.value("kind").toString();
    if (kind == "message")
        return Noda(Message{s(o["id"]), s(o["elementId"]), s(o["text"]), s(o["type"]), false,
                            o["isCorrectChoice"].toBool(), date(o["createDate"])});
    if (kind == "artifact")
        return Noda(Artifact{s(o["id"]), s(o["elementId"]), s(o["name"]), o["state"].toBool(), false,
                             date(o["createDate"])});
    return std::nullopt;
}

class Translator final : public daokit::RecordTranslator<DeliveryPlan, DeliveryPlanEntry> {
public:
    DeliveryPlanEntry entry(const DeliveryPlan& plan) const override {
        QJsonArray records;
        for (const auto& r : plan.records) records.append(encode(r));
        QJsonObject content{{"wipe", plan.wipe},
                            {"deleteAnswers", plan.deleteAnswers},
                            {"records", records},
                            {"continueFrom", q(plan.continueFrom)}};
        // The optional parts get a key only when they are set; the reader tests for the key to
        // restore the difference.
        if (plan.ownLine) content["ownLine"] = encode(*plan.ownLine);
        if (plan.deleteAfter)
            content["deleteAfter"] = date(*plan.deleteAfter);
        return {currentPlan, QJsonDocument(content).toJson(QJsonDocument::Compact).toStdString(),
                plan.createDate};
    }
    DeliveryPlan record(const DeliveryPlanEntry& entry) const override {
        // Content that does not parse gives an empty object, and so a plan with both flags false,
        // no records and only its creation date.
        const auto content = QJsonDocument::fromJson(QByteArray::fromStdString(entry.content)).object();
        DeliveryPlan plan;
        plan.wipe = content["wipe"].toBool();
        plan.deleteAnswers = content["deleteAnswers"].toBool();
        // Without this test an absent key would become a set but invalid date instead of no date.
        if (content.contains("deleteAfter"))
            plan.deleteAfter = date(content["deleteAfter"]);
        if (content.contains("ownLine"))
            if (auto line = decode(content["ownLine"].toObject()); line && std::holds_alternative<Message>(*line)) {
                // The own line must be a message; an artefact under this key is ignored. Since
                // decode marks everything unseen, the seen flag is put back here.
                plan.ownLine = std::get<Message>(*line);
                plan.ownLine->haveSeen = true;
            }
        for (const auto& value : content["records"].toArray())
            if (auto record = decode(value.toObject())) plan.records.push_back(std::move(*record));
        plan.continueFrom = s(content["continueFrom"]);
        plan.createDate = entry.createDate;
        return plan;
    }
};

} // namespace

// The column order is shared with row and fromRow, which go by position; change all three
// together.
const daokit::Schema& DeliveryPlanEntry::schema() {
    static const daokit::Schema schema{"delivery_plan",
                                       {{"id", daokit::ColumnType::text},
                                        {"content", daokit::ColumnType::text},
                                        {"createDate", daokit::ColumnType::date}}};
    return schema;
}

daokit::Row DeliveryPlanEntry::row() const {
    return {id, content, createDate};
}

DeliveryPlanEntry DeliveryPlanEntry::fromRow(daokit::Row r) {
    return {daokit::takeText(r, 0), daokit::takeText(r, 1), daokit::dateOf(daokit::at(r, 2))};
}

DeliveryPlanService::DeliveryPlanService(std::shared_ptr<daokit::Store> store)
    : dao(std::make_shared<Translator>(), std::move(store)) {}

async::Future<bool> DeliveryPlanService::save(const DeliveryPlan& plan) const {
    return dao.persistOrFail({plan});
}

// Both branches resolve the promise. A failed store gives a default Read, an empty table gives
// true without a plan, and otherwise the last row is the plan.
async::Future<DeliveryPlanService::Read> DeliveryPlanService::current() const {
    async::Promise<Read> read;
    dao.fetchOrFail().onResult([read](const std::optional<std::vector<DeliveryPlan>>& plans) {
        if (!plans) return read.resolve(Read{});
        read.resolve(Read{true, plans->empty() ? std::nullopt : std::optional(plans->back())});
    });
    return read.future();
}

} // namespace vesperholm
