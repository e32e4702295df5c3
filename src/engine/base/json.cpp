#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {
namespace {

std::string withPoint(std::string number) {
    return number.find_first_of(".E") == number.npos ? number + ".0" : number;
}

template <class T>
std::optional<T> nonFinite(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
    return std::nullopt;
}

void writeString(std::string_view text, std::string& out) {
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    for (const char letter : text) {
        if (const std::size_t special = kSpecial.find(letter); special != kSpecial.npos) {
            out += {'\\', kEscapes[special]};
        } else if (static_cast<unsigned char>(letter) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            out += letter;
        }
    }
    out += '"';
}

}  // namespace

void json_detail::Salvage::note(std::string_view entry, const Error& error) {
    std::string where;
    for (const std::string& outer : path) where += outer + ": ";
    faults.push_back(fmt::format("{}{}: {}", where, entry, error.what()));
}

Json::Json(float value) : Json(toText(value)) {
    if (!std::isfinite(value)) return;
    kind_ = Kind::Number;
    text_ = withPoint(text_);
}

Json::Json(double value) : Json(toText(value)) {
    if (!std::isfinite(value)) return;
    kind_ = Kind::Number;
    text_ = withPoint(text_);
}

Json::Json(const Decimal& value) : kind_(Kind::Number), text_(withPoint(value.toString())) {}

Json Json::array(std::vector<Json> items) {
    Json json;
    json.kind_ = Kind::Array;
    json.items_ = std::move(items);
    return json;
}

Json Json::object(std::vector<Member> members) {
    Json json;
    json.kind_ = Kind::Object;
    for (auto& [name, value] : members) json.set(name, std::move(value));
    return json;
}

std::optional<Json> Json::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

void Json::write(std::string& out) const {
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool:
        case Kind::Number: out += text_; break;
        case Kind::String: writeString(text_, out); break;
        case Kind::Array:
            out += '[';
            for (const Json& item : items_) {
                if (&item != &items_.front()) out += ',';
                item.write(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (const Member& member : members_) {
                if (&member != &members_.front()) out += ',';
                writeString(member.first, out);
                out += ':';
                member.second.write(out);
            }
            out += '}';
            break;
    }
}

void Json::require(Kind kind) const {
    if (kind_ != kind) fail("expected a JSON {}, found a {}", toLower(enumName(kind)), toLower(enumName(kind_)));
}

const std::string& Json::numberText() const {
    if (!isString()) require(Kind::Number);
    return text_;
}

bool Json::asBool() const {
    require(Kind::Bool);
    return text_ == "true";
}

int Json::asInt() const {
    return json_detail::readInteger<int>(*this);
}

std::int64_t Json::asLong() const {
    if (const auto whole = tryParseLong(numberText())) return *whole;
    const Decimal value = asDecimal();
    if (value.scale() > 0) fail("expected a whole number, found {}", value);
    return value.toLong();
}

float Json::asFloat() const {
    const auto special = nonFinite<float>(numberText());
    return special ? *special : parseFloat(text_);
}

double Json::asDouble() const {
    const auto special = nonFinite<double>(numberText());
    return special ? *special : parseDouble(text_);
}

Decimal Json::asDecimal() const {
    return Decimal::parse(numberText()).normalized();
}

const std::string& Json::asString() const {
    if (!isNumber() && !isBool()) require(Kind::String);
    return text_;
}

const std::vector<Json>& Json::items() const {
    require(Kind::Array);
    return items_;
}

const std::vector<Json::Member>& Json::members() const {
    require(Kind::Object);
    return members_;
}

const Json* Json::find(std::string_view name) const {
    for (const auto& [memberName, value] : members_) {
        if (memberName == name) return &value;
    }
    return nullptr;
}

Json* Json::find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).find(name));
}

const Json& Json::at(std::string_view name) const {
    const Json* member = find(name);
    if (!member) fail("the JSON has no member \"{}\"", name);
    return *member;
}

Json& Json::set(std::string_view name, Json value) {
    if (isNull()) kind_ = Kind::Object;
    require(Kind::Object);
    if (Json* member = find(name)) return *member = std::move(value);
    return members_.emplace_back(name, std::move(value)).second;
}

bool Json::erase(std::string_view name) {
    return std::erase_if(members_, [name](const Member& member) { return member.first == name; }) > 0;
}

void Json::push(Json item) {
    if (isNull()) kind_ = Kind::Array;
    require(Kind::Array);
    items_.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const = default;

std::ostream& operator<<(std::ostream& out, const Json& json) {
    return out << json.dump();
}

}  // namespace engine
