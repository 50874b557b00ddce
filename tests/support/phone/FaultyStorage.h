#pragma once

#include "desktop/system/FileStorage.h"

namespace ivel::test {

/// Real files, with a record of the writes and a switch that makes them fail.
class FaultyStorage : public desktop::FileStorage
{
public:
    using FileStorage::FileStorage;

    bool write(std::string_view path, platform::ByteView bytes) override
    {
        writes.emplace_back(path);
        return !failWrites && FileStorage::write(path, bytes);
    }

    bool failWrites = false;
    std::vector<std::string> writes; ///< the path of every attempt, oldest first
};

} // namespace ivel::test
