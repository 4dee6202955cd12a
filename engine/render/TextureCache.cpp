#include "engine/render/TextureCache.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/TextureImage.h"

namespace furrow {

GLuint TextureCache::texture(int libraryIndex) {
    const size_t i = libraryIndex < 0 ? 0 : static_cast<size_t>(libraryIndex);
    if (textures_.size() <= i) textures_.resize(i + 1);
    if (textures_[i]) return textures_[i].get();
    const TextureImage& image = TextureLibrary::image(TextureLibrary::names().at(i));
    textures_[i] = GlTexture(genTexture());
    glBindTexture(GL_TEXTURE_2D, textures_[i].get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = image.tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return textures_[i].get();
}

GLuint TextureCache::atlas(const GlyphAtlas& atlas) {
    if (!atlas_) {
        atlas_ = GlTexture(genTexture());
        glBindTexture(GL_TEXTURE_2D, atlas_.get());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (atlasVersion_ != atlas.version()) {
        glBindTexture(GL_TEXTURE_2D, atlas_.get());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels().data());
        atlasVersion_ = atlas.version();
    }
    return atlas_.get();
}

}  // namespace furrow
