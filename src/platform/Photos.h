#pragma once

#include "platform/Bytes.h"
#include "platform/Handle.h"

#include <functional>
#include <string>

namespace ivel::platform {

struct SharedPost
{
    std::string service; ///< "Facebook"
    std::string message;
    Bytes picture; ///< JPEG or PNG
    std::string link;
};

/// The photo album and the social share sheet of iOS.
class Photos
{
public:
    virtual ~Photos() = default;

    /// Answers later, and only when the picture was saved. The picture is saved even if the handle is dropped.
    virtual Handle saveToAlbum(ByteView jpeg, std::function<void()> onSaved) = 0;

    virtual void openShareSheet(const SharedPost& post) = 0;
};

} // namespace ivel::platform
