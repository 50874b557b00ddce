/*
 * Passes each record through the AMF codec on its way to or from the phone's storage; read folds
 * its three failures, no bytes, no decoding and no object, into one default Value.
 */
#include "game/manager/LocalFile.h"

#include "engine/amf/Reader.h"
#include "engine/amf/Writer.h"
#include "game/Run.h"

namespace ivel {

amf::Value LocalFile::read() const
{
    const auto bytes = Run::phone().storage.read(name);
    auto record = bytes ? amf::read(*bytes) : std::nullopt;
    return record && record->isObject() ? std::move(*record) : amf::Value();
}

void LocalFile::write(const amf::Value& record) const
{
    Run::phone().storage.write(name, amf::write(record));
}

bool LocalFile::isMarked() const
{
    return Run::phone().storage.exists(name);
}

void LocalFile::mark(std::string_view content) const
{
    Run::phone().storage.write(name, platform::asBytes(content));
}

} // namespace ivel
