#pragma once

#include "bake/core/Files.h"

#include <map>
#include <mutex>

namespace ivel::bake {

/// Named files that are linked into a program. Any thread may add to it.
class AssetTable
{
public:
    struct Asset
    {
        Bytes bytes;
        double density = 1;
    };

    /// The C++ through which a program reaches the table.
    struct Binding
    {
        std::string_view header;
        std::string_view type;     ///< an aggregate of name and bytes
        std::string_view function; ///< returns a span of them, sorted by name
        bool hasDensity = false;   ///< whether the aggregate ends with the density
    };

    /// A name that is taken is a fault.
    void add(const std::string& name, Bytes bytes, double density = 1);

    const std::map<std::string, Asset>& assets() const { return _assets; }

    /// Makes the folder hold each asset as a file, and writes <folder>.cpp, which includes them all.
    /// Files that would not change are left untouched.
    void write(const Path& folder, const Binding& binding) const;

private:
    std::mutex _mutex;
    std::map<std::string, Asset> _assets;
};

} // namespace ivel::bake
