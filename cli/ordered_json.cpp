#include "cli/ordered_json.h"

#include "cli/solve_cli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace lambrika {

namespace {

// A value as QJsonDocument writes it inside an array, without the brackets:
// the one writer of the program's JSON numbers and texts.
std::string ValueText(const QJsonValue& value)
{
    const std::string array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
    return array.substr(1, array.size() - 2);
}

}  // namespace

OrderedJson& OrderedJson::Add(std::string_view name, const QJsonValue& value)
{
    AddText(name, ValueText(value.isDouble() ? JsonNumber(value.toDouble()) : value));
    return *this;
}

OrderedJson& OrderedJson::Add(std::string_view name, const OrderedJson& object)
{
    AddText(name, object.Text());
    return *this;
}

OrderedJson& OrderedJson::Add(std::string_view name, const std::optional<OrderedJson>& object)
{
    AddText(name, object ? object->Text() : ValueText(QJsonValue::Null));
    return *this;
}

std::string OrderedJson::Text() const { return "{" + m_members + "}"; }

void OrderedJson::AddText(std::string_view name, const std::string& valueText)
{
    if (!m_members.empty())
        m_members += ',';
    m_members += ValueText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    m_members += ':';
    m_members += valueText;
}

}  // namespace lambrika
