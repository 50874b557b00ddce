/*
 * Reads and writes the whole record in both forms. Web text is first turned into an amf::Value, so
 * that the same read() checks both forms, and writing takes the opposite way through write() and
 * toJson(). The two forms differ only in the Outfit function that is passed in. Every read ends by
 * settling which character is selected.
 */
#include "game/objects/OutfitRecord.h"

#include "engine/amf/Value.h"
#include "game/custom/InGameConst.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ivel {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::string_view, CHAR_NUM> CHAR_NAMES{"char0", "char1", "char2"};

/// The record, a character, one of its lists.
constexpr int WEB_FORM_DEPTH = 3;

/// Keeps what the web form can hold, so that one reader checks both forms.
amf::Value fromJson(const Json& json, int depth)
{
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    // The depth bounds the recursion on foreign text. The record is read at 3, a character at 2,
    // its "col" list at 1 and the list's elements at 0, where numbers still pass but a further
    // list becomes an empty value. Strings and null become empty too.
    if (depth == 0 || !json.is_structured())
        return {};

    if (json.is_array()) {
        amf::Array list;
        for (const Json& element : json)
            list.dense.push_back(fromJson(element, depth - 1));
        return list;
    }
    amf::Object object;
    for (const auto& [name, member] : json.items())
        object.members.push_back({name, fromJson(member, depth - 1)});
    return object;
}

Json toJson(const amf::Value& value)
{
    // Numbers go out as whole numbers, which suffices for the indices, items and colours that
    // write() puts in.
    if (value.isNumber())
        return value.asInt();
    Json json;
    if (const auto* object = std::get_if<amf::Object>(&value.data())) {
        for (const amf::Member& member : object->members)
            json[member.name] = toJson(member.value);
    } else if (value.isArray()) {
        for (const amf::Value& element : value.elements())
            json.push_back(toJson(element));
    } else {
        // What write() produces is a number, an object, an array or a boolean, so only the boolean
        // is left here.
        json = value.asBool();
    }
    return json;
}

void selectAnActiveCharacter(OutfitRecord& record)
{
    // This must come first: with one character surely active, the search below cannot run off the
    // end.
    if (std::ranges::none_of(record.chars, &Outfit::active))
        record.chars.front().active = true;
    // If only characters 1 and 2 are active and 0 is selected, the selection moves to 1, the first
    // active one.
    if (!record.chars[record.selectIdx].active)
        record.selectIdx = static_cast<int>(std::ranges::find_if(record.chars, &Outfit::active) - record.chars.begin());
}

OutfitRecord read(const amf::Value& value, Outfit (*readOutfit)(const amf::Value&))
{
    OutfitRecord record;
    for (int i = 0; i < CHAR_NUM; ++i)
        record.chars[i] = readOutfit(value[CHAR_NAMES[i]]);
    for (int slot = 0; slot < std::ssize(record.danceData); ++slot)
        record.danceData[slot] = value["danceData"][slot].asIntIn(NO_DANCE, InGameConst::DANCE_NUM - 1, NO_DANCE);
    // Brought within range before selectAnActiveCharacter uses it as an index.
    record.selectIdx = value["selectIdx"].asIntIn(0, CHAR_NUM - 1, 0);
    selectAnActiveCharacter(record);
    return record;
}

amf::Value write(const OutfitRecord& record, amf::Value (Outfit::*writeOutfit)() const)
{
    amf::Value value;
    value.set("selectIdx", record.selectIdx);
    for (int i = 0; i < CHAR_NUM; ++i)
        value.set(CHAR_NAMES[i], (record.chars[i].*writeOutfit)());
    value.set("danceData", amf::Value::array(record.danceData));
    return value;
}

} // namespace

OutfitRecord OutfitRecord::fromSaved(const amf::Value& record)
{
    return read(record, Outfit::parseObj);
}

std::optional<OutfitRecord> OutfitRecord::fromWeb(std::string_view json)
{
    // With exceptions off, broken text yields a discarded value, which is no object and so fails
    // the next test like a bare list or number.
    const Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        return std::nullopt;
    return read(fromJson(parsed, WEB_FORM_DEPTH), Outfit::parseJSON);
}

amf::Value OutfitRecord::toSaved() const
{
    return write(*this, &Outfit::returnSaveObj);
}

std::string OutfitRecord::toWeb() const
{
    return toJson(write(*this, &Outfit::returnWebObj)).dump();
}

} // namespace ivel
