#pragma once

#include "platform/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ivel::platform {

/// The phone's files. A path is either a bare name in the application's private folder ("com.oru.glivel.data2") or
/// lies in the shared storage ("/sdcard/FASHION_IVEL/1.png"). Any other path, and any with an empty, "." or ".." step,
/// names nothing: it does not exist and cannot be written. Nothing here throws.
class Storage
{
public:
    virtual ~Storage() = default;

    virtual bool exists(std::string_view path) const = 0;
    virtual std::optional<Bytes> read(std::string_view path) const = 0;

    /// Replaces the file whole, making its folders first. After a failure (false) or a crash the old file is intact.
    virtual bool write(std::string_view path, ByteView bytes) = 0;

    virtual bool remove(std::string_view path) = 0;

    /// The names of the files in a folder of the shared storage, oldest first.
    virtual std::vector<std::string> list(std::string_view folder) const = 0;

    /// The file's address: "file://" and the percent-encoded path.
    virtual std::string urlOf(std::string_view path) const = 0;

    /// The path behind an address that urlOf gave; none for any other address.
    virtual std::optional<std::string> pathOf(std::string_view url) const = 0;

    /// Where the player finds the file, for a toast.
    virtual std::string placeOf(std::string_view path) const = 0;
};

} // namespace ivel::platform
