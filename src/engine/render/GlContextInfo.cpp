/*
 * Asks the current GL context for its driver and the extensions that decide how textures are
 * uploaded.
 */
#include "engine/render/GlContextInfo.h"

#include <GLES2/gl2.h>

namespace ivel {

namespace {

std::string glText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

GlContextInfo GlContextInfo::query()
{
    // The added space lets the last name match too, and searching with it keeps a name from
    // matching a longer one that starts the same.
    const std::string extensions = glText(GL_EXTENSIONS) + ' ';
    const auto has = [&](const std::string& name) { return extensions.find(name + ' ') != std::string::npos; };
    return {.driver = glText(GL_VENDOR) + ' ' + glText(GL_RENDERER) + ' ' + glText(GL_VERSION),
            .hasDxt5 = has("GL_EXT_texture_compression_s3tc") || has("GL_ANGLE_texture_compression_dxt5"),
            .hasFreeMipmaps = has("GL_OES_texture_npot")};
}

} // namespace ivel
