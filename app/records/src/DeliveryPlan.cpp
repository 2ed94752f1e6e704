/*
 * Stores a delivery plan as one row of text and date, and the count of delivered records as a
 * second row of the same table. of() packs the plan into compact JSON and plan() unpacks it, both
 * by way of encode() and decode(), so the keys and the field order on the two sides have to change
 * together. The creation date travels in the row's own column and is not part of the JSON.
 */
#include "records/DeliveryPlan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vesperholm {

namespace {

constexpr const char* currentPlan = "current";
constexpr const char* progressRow = "delivered";

QString q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string s(const QJsonValue& value) {
    return value.toString().toStdString();
}

// An invalid moment is written as an empty string, which the overload below turns back into an
// invalid date. Milliseconds are kept because cuts by date compare exact moments.
QString date(const QDateTime& moment) {
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODateWithMs) : QString();
}
QDateTime date(const QJsonValue& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// The seen flag is not written; decode() returns its records as unseen.
QJsonObject encode(const Noda& record) {
    if (const auto* m = std::get_if<Message>(&record))
        return {{"kind", "message"},
                {"id", q(m->id)},
                {"elementId", q(m->elementId)},
                {"text", q(m->text)},
                {"type", q(m->typeValue)},
                {"isCorrectChoice", m->isCorrectChoice},
                {"createDate", date(m->createDate)}};
    const auto& a = std::get<Artifact>(record);
    return {{"kind", "artifact"}, {"id", q(a.id)},    {"elementId", q(a.elementId)},
            {"name", q(a.name)},  {"state", a.state}, {"createDate", date(a.createDate)}};
}

// A kind other than the two written by encode() gives nothing, and plan() then skips that record
// and keeps the rest.
std::optional<Noda> decode(const QJsonObject& o) {
    const auto kind = o.value("kind").toString();
    if (kind == "message")
        return Noda(Message{s(o["id"]), s(o["elementId"]), s(o["text"]), s(o["type"]), false,
                            o["isCorrectChoice"].toBool(), date(o["createDate"])});
    if (kind == "artifact")
        return Noda(Artifact{s(o["id"]), s(o["elementId"]), s(o["name"]), o["state"].toBool(),
                             false, date(o["createDate"])});
    return std::nullopt;
}

} // namespace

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

// The positions follow the column order of schema(), as row() does: 0 is the id, 1 the content, 2
// the date.
DeliveryPlanEntry DeliveryPlanEntry::fromRow(daokit::Row r) {
    return {daokit::takeText(r, 0), daokit::takeText(r, 1), daokit::dateOf(daokit::at(r, 2))};
}

DeliveryPlanEntry DeliveryPlanEntry::of(const DeliveryPlan& plan) {
    QJsonArray records;
    for (const auto& r : plan.records)
        records.append(encode(r));
    QJsonObject content{{"wipe", plan.wipe},
                        {"deleteAnswers", plan.deleteAnswers},
                        {"records", records},
                        {"continueFrom", q(plan.continueFrom)}};
    // An unset optional leaves its key out, and plan() tests for the key to tell unset from set.
    if (plan.ownLine) content["ownLine"] = encode(*plan.ownLine);
    if (plan.deleteAfter) content["deleteAfter"] = date(*plan.deleteAfter);
    return {currentPlan, QJsonDocument(content).toJson(QJsonDocument::Compact).toStdString(),
            plan.createDate};
}

DeliveryPlanEntry DeliveryPlanEntry::progress(int delivered, const QDateTime& moment) {
    return {progressRow, std::to_string(delivered), moment};
}

// Content that is not a JSON object reads as an empty one: no records, both flags false, no cut
// and no own line.
DeliveryPlan DeliveryPlanEntry::plan() const {
    const auto object = QJsonDocument::fromJson(QByteArray::fromStdString(content)).object();
    DeliveryPlan plan;
    plan.wipe = object["wipe"].toBool();
    plan.deleteAnswers = object["deleteAnswers"].toBool();
    if (object.contains("deleteAfter")) plan.deleteAfter = date(object["deleteAfter"]);
    if (object.contains("ownLine"))
        if (auto line = decode(object["ownLine"].toObject());
            line && std::holds_alternative<Message>(*line)) {
            plan.ownLine = std::get<Message>(*line);
            // Set by hand, since decode() has just marked the line unseen.
            plan.ownLine->haveSeen = true;
        }
    for (const auto& value : object["records"].toArray())
        if (auto record = decode(value.toObject())) plan.records.push_back(std::move(*record));
    plan.continueFrom = s(object["continueFrom"]);
    plan.createDate = createDate;
    return plan;
}

// The whole text must be a number of zero or more: "7" gives 7, while "-1" and "7x" give nothing.
std::optional<int> DeliveryPlanEntry::delivered() const {
    bool ok = false;
    const int count = QString::fromStdString(content).toInt(&ok);
    if (!ok || count < 0) return std::nullopt;
    return count;
}

} // namespace vesperholm
