#pragma once

#include "engine/Geometry.h"
#include "engine/picture/Bitmap.h"
#include "engine/picture/EncodedPicture.h"
#include "platform/Bytes.h"

#include <memory>
#include <string>

namespace ivel {

class GpuTexture;

/// A picture that can be drawn: all of a GPU texture, or a named region of an atlas. Copies are cheap and share the
/// pixels, which are freed with the last copy. Sizes are in stage units; `density` says how many pixels make a unit.
class Texture
{
public:
    /// No picture, and no size.
    Texture() = default;

    /// `mipmaps` is for a picture that will be shown at less than half its size.
    static Texture fromBitmap(Bitmap bitmap, float density = 1, bool mipmaps = false);

    /// A picture from outside, which keeps only its data in memory and is decoded whenever it is uploaded: when it
    /// is first drawn, and in a new context. No picture where it shows nothing.
    static Texture fromPicture(EncodedPicture picture);

    /// A mipmapped texture of PNG, JPEG, packed or compressed data that lives as long as the program. It is decoded
    /// when it is first drawn. Throws std::runtime_error for other data.
    static Texture fromEmbedded(platform::ByteView data, float density = 1, std::string name = {});

    /// A part of this texture's pixels. `frame` is the size that it had before its empty margins were trimmed, with
    /// the place of the pixels inside that.
    Texture region(std::string name, const PixelRect& pixels, const PixelRect& frame, float density) const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Texture&) const = default;

    const std::string& name() const;
    /// The memory that its pixels' source takes, apart from the program's own data: what a texture costs while it is
    /// not on the GPU, and what it keeps in order to be uploaded again.
    std::size_t keptBytes() const;
    float width() const { return _data ? _data->width : 0; }
    float height() const { return _data ? _data->height : 0; }

    /// For the renderer; only for a texture that has a picture.
    GpuTexture& gpu() const { return *_data->gpu; }
    const Rect& uv() const { return _data->uv; }
    const Rect& drawnArea() const { return _data->drawnArea; }

private:
    struct Data
    {
        std::shared_ptr<GpuTexture> gpu;
        std::string name;
        float width = 0;
        float height = 0;
        Rect uv;
        Rect drawnArea;
    };

    explicit Texture(Data data);
    Texture(const std::shared_ptr<GpuTexture>& gpu, float density, std::string name);

    std::shared_ptr<const Data> _data;
};

} // namespace ivel
