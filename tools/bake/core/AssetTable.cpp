/*
 * Gathers named bytes and writes them out as files, along with a C++ source that embeds those
 * files and lists them in a table. add locks, so several threads may deliver assets at once; write
 * takes no lock and must wait until all of them are done.
 */
#include "bake/core/AssetTable.h"

#include "bake/core/BakeError.h"
#include "bake/core/Cache.h"
#include "bake/core/Text.h"

#include <iomanip>
#include <sstream>

namespace ivel::bake {

namespace {

std::string inQuotes(const std::string& text)
{
    std::ostringstream stream;
    stream << std::quoted(text);
    return stream.str();
}

/// The digest makes the source change whenever the file does, which is how the build learns of it.
void includeFile(std::ostream& source, const std::string& symbol, const Path& file, const Bytes& bytes)
{
    // The section is pushed and popped so that the compiler's own output goes on where it was. The
    // path is quoted here for the assembler, and each line once more below for C++.
    const std::string assembly[] = {".pushsection .rodata", ".balign 16", symbol + ":",
                                    ".incbin " + inQuotes(file.string()), ".popsection"};
    source << "// " << Key("file").add(bytes).hex() << "\nasm(";
    for (const auto& line : assembly)
        source << inQuotes(line) << " \"\\n\" ";
    source << ");\nextern \"C\" const std::uint8_t " << symbol << "[];\n\n";
}

} // namespace

void AssetTable::add(const std::string& name, Bytes bytes, double density)
{
    const std::scoped_lock lock(_mutex);
    if (!_assets.emplace(name, Asset{std::move(bytes), density}).second)
        throw BakeError(name, "two sources make an asset of this name");
}

void AssetTable::write(const Path& folder, const Binding& binding) const
{
    // Files left from assets that no longer exist are removed. Names are compared with forward
    // slashes, so assets must be named that way.
    for (const Path& file : listFiles(folder)) {
        if (!_assets.contains(file.lexically_relative(folder).generic_string()))
            std::filesystem::remove(file);
    }

    std::ostringstream source;
    std::ostringstream entries;
    source << "// Written by ivel-bake from the sources in art/.\n\n#include \"" << binding.header
           << "\"\n\n#include <array>\n#include <cstdint>\n\n";

    int count = 0;
    for (const auto& [name, asset] : _assets) {
        // The path ends up in .incbin, and an absolute one does not depend on where the compiler
        // runs.
        const Path file = std::filesystem::absolute(folder / name);
        // Asset names may hold characters that a symbol cannot, so symbols are numbered: the third
        // asset for a folder "etc" is ivel_etc_2.
        const std::string symbol = "ivel_" + folder.filename().string() + "_" + std::to_string(count++);
        writeIfChanged(file, asset.bytes);
        includeFile(source, symbol, file, asset.bytes);

        entries << "        {" << inQuotes(name) << ", {" << symbol << ", " << asset.bytes.size() << "U}";
        if (binding.hasDensity)
            entries << ", " << formatNumber(asset.density);
        entries << "},\n";
    }

    source << "std::span<const " << binding.type << "> " << binding.function << "()\n{\n"
           << "    static const std::array<" << binding.type << ", " << count << "> TABLE{{\n"
           << entries.str() << "    }};\n    return TABLE;\n}\n";
    // The source lies beside the folder, not in it, where the next run would remove it as a stray.
    writeIfChanged(folder.string() + ".cpp", source.str());
}

} // namespace ivel::bake
