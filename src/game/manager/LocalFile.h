#pragma once

#include "engine/amf/Value.h"

#include <string_view>

namespace ivel {

/// A file of the application's storage folder: one AMF3 object, or a marker of which only the existence counts.
/// A file that is damaged or holds anything but an object counts as absent. A failed write is ignored, and leaves the
/// old file whole. docs/file-formats.md describes the records.
///
///     const int idx = QUEEN_FILE.read()["idx"].asInt();
///     QUEEN_FILE.write(amf::Value::object({{"idx", idx}, {"caidx", caidx}}));
struct LocalFile
{
    std::string_view name;

    /// The file's object; undefined when there is none.
    amf::Value read() const;
    void write(const amf::Value& record) const;

    bool isMarked() const;
    void mark(std::string_view content) const;
};

constexpr LocalFile DEVICE_ID_FILE{"com.oru.glivel.data1"};
constexpr LocalFile OUTFIT_FILE{"com.oru.glivel.data2"};
constexpr LocalFile EXPERIENCE_FILE{"com.oru.glivel.datalv"};
constexpr LocalFile CARTOON_FILE{"com.oru.glivel.cartoon"};
constexpr LocalFile QUEEN_FILE{"com.oru.glivel.queen"};
constexpr LocalFile NEW_ITEM_FILE{"com.oru.glivel.newitem"};
constexpr LocalFile VIDEO_COOL_DOWN_FILE{"com.oru.gv.videoad"};
constexpr LocalFile GUIDE_MARKER{"com.oru.glivel.guide1"};
constexpr LocalFile RATED_MARKER{"com.oru.ScoreBoard"};

} // namespace ivel
