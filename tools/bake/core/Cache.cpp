#include "bake/core/Cache.h"

#include <glib.h>

namespace ivel::bake {

Key::Key(std::string_view recipe) : _checksum(g_checksum_new(G_CHECKSUM_MD5), g_checksum_free)
{
    add(recipe);
}

Key& Key::add(std::string_view bytes)
{
    // With the length, "ab" + "c" differs from "a" + "bc".
    add(static_cast<double>(bytes.size()));
    if (!bytes.empty())
        g_checksum_update(_checksum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    return *this;
}

Key& Key::add(double number)
{
    g_checksum_update(_checksum.get(), reinterpret_cast<const guchar*>(&number), sizeof number);
    return *this;
}

std::string Key::hex() const
{
    // Reading a checksum closes it.
    const decltype(_checksum) copy(g_checksum_copy(_checksum.get()), g_checksum_free);
    return g_checksum_get_string(copy.get());
}

Bytes Cache::fetch(const Key& key, const std::function<Bytes()>& make) const
{
    const std::string name = key.hex();
    const Path entry = _folder / name.substr(0, 2) / name;

    // An empty entry is what a power cut leaves.
    if (std::filesystem::exists(entry) && !std::filesystem::is_empty(entry))
        return readFile(entry);

    Bytes bytes = make();
    writeFile(entry, bytes);
    return bytes;
}

} // namespace ivel::bake
