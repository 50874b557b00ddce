#pragma once

#include "engine/picture/Bitmap.h"
#include "engine/picture/CompressedPicture.h"
#include "engine/picture/EncodedPicture.h"
#include "engine/picture/PackedPicture.h"
#include "engine/render/GlContextInfo.h"

#include <memory>
#include <variant>

namespace ivel {

/// One GL texture together with where its pixels come from. It is uploaded when it is first drawn, and again in
/// every new context, which is all that restoring a lost context takes.
class GpuTexture
{
public:
    GpuTexture(Bitmap bitmap, bool mipmaps);
    /// Decoded for every upload; `size` is that of what it shows.
    GpuTexture(EncodedPicture picture, PixelSize size);
    /// PNG, JPEG, packed or compressed data that outlives the texture. Throws std::runtime_error for other data.
    explicit GpuTexture(platform::ByteView data);
    /// Without content, to be drawn into.
    explicit GpuTexture(PixelSize size) : _size(size) {}
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() { release(); }

    PixelSize size() const { return _size; }
    std::size_t keptBytes() const;

    /// New pixels of the same size.
    void replace(Bitmap bitmap);

    /// Makes it the current texture, and answers its GL name.
    unsigned bind(const std::shared_ptr<GlContextInfo>& context);

private:
    void upload(const GlContextInfo& context);
    void uploadLevel(int level, PixelSize size, const Pixel* pixels);
    void uploadCompressed(const CompressedPicture& picture, const GlContextInfo& context);
    void release();

    std::variant<std::monostate, Bitmap, platform::ByteView, PackedPicture, CompressedPicture, EncodedPicture> _source;
    PixelSize _size;
    bool _mipmaps = false;
    std::weak_ptr<GlContextInfo> _context;
    unsigned _name = 0;
    std::size_t _bytes = 0;
};

} // namespace ivel
