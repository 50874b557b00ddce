#pragma once

#include "bake/core/Files.h"

#include <functional>
#include <memory>

struct _GChecksum; // NOLINT(bugprone-reserved-identifier): GLib's own name

namespace ivel::bake {

/// The digest of everything that a result depends on. It begins with the name of the recipe, such as "atlas 1",
/// whose number is raised whenever the code behind it starts to give other results.
class Key
{
public:
    explicit Key(std::string_view recipe);

    Key& add(std::string_view bytes);
    Key& add(double number);

    std::string hex() const;

private:
    std::unique_ptr<_GChecksum, void (*)(_GChecksum*)> _checksum;
};

/// Results on disk, found by their keys. An entry never changes, so any number of threads and bakers may share the
/// folder, and it may be deleted between bakes.
class Cache
{
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// What is stored under the key; made and stored first if there is nothing.
    Bytes fetch(const Key& key, const std::function<Bytes()>& make) const;

private:
    Path _folder;
};

} // namespace ivel::bake
