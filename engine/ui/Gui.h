#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Rect.h"

namespace furrow {

// The immediate-mode GUI of one frame: components draw into it from onGUI, in GUI space,
// through a transform matrix, a colour and a depth (lower depth draws on top). The UI system
// paints the recorded commands after the UI objects; headless runs just drop them.
class Gui {
public:
    struct Command {
        int depth = 0;
        glm::mat3 matrix{1.0f};
        Color color;
        Rect rect;
        TextureRef texture;
        std::string text;
        float fontSize = 16.0f;
    };

    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    const glm::mat3& matrix() const { return matrix_; }
    void setMatrix(const glm::mat3& m) { matrix_ = m; }
    // The size of label text, in pixels.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    // Rotates what follows by `degrees` about `pivot` (positive is clockwise on screen).
    void rotateAroundPivot(float degrees, glm::vec2 pivot);

    void drawTexture(const Rect& rect, const TextureRef& texture);
    void label(const Rect& rect, std::string text);

    const std::vector<Command>& commands() const { return commands_; }
    // Starts a new frame: no commands, identity matrix, white, depth 0, 16-pixel labels.
    void reset();

private:
    int depth_ = 0;
    Color color_;
    glm::mat3 matrix_{1.0f};
    float fontSize_ = 16.0f;
    std::vector<Command> commands_;
};

}  // namespace furrow
