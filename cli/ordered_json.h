// A JSON object written with its members in the order they are added, for
// the reports whose members follow the physics rather than the alphabet.
// Its numbers, texts and nulls are written as JsonText writes them: numbers
// as the shortest text that reads back as the same double.
#pragma once

#include <QJsonValue>

#include <optional>
#include <string>
#include <string_view>

namespace lambrika {

class OrderedJson {
public:
    // A number, text, boolean or null member; a number that is not finite
    // is null (see JsonNumber).
    OrderedJson& Add(std::string_view name, const QJsonValue& value);
    OrderedJson& Add(std::string_view name, const OrderedJson& object);
    // The object, or null when it is empty.
    OrderedJson& Add(std::string_view name, const std::optional<OrderedJson>& object);

    // One line of JSON text in UTF-8, without the line's end.
    std::string Text() const;

private:
    void AddText(std::string_view name, const std::string& valueText);

    std::string m_members;  // "name":value pairs, comma-separated
};

}  // namespace lambrika
