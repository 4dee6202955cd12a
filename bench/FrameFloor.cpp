// The floor for the game's frame: the least a program does to show a frame of that size. It opens
// the same window as the game (an OpenGL 3.3 core context, vsync as the game asks for it), and
// every frame clears it, draws one full-screen quad textured with a picture of the window's size
// and swaps, until its seconds are up. It prints its own median frame; timed from outside (Mesa's
// GALLIUM_HUD=frametime with GALLIUM_HUD_DUMP_DIR) it is measured exactly as the game is.
//   bench_FrameFloor [WIDTH HEIGHT [SECONDS]]   (default 1280 720 20)
// It uses SDL2 and libepoxy alone, so it does no more than a GL program must.
#include "bench/BareWindow.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* const kVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uPicture;
out vec4 colour;
void main() { colour = vec4(texture(uPicture, vUV).rgb, 1.0); }
)";

// A picture of the window's size with something in it: a gradient and a grid.
GLuint picture(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            const bool line = x % 64 == 0 || y % 64 == 0;
            p[0] = static_cast<std::uint8_t>(255 * x / width);
            p[1] = static_cast<std::uint8_t>(255 * y / height);
            p[2] = line ? 255 : 96;
            p[3] = 255;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280, height = argc > 2 ? std::atoi(argv[2]) : 720;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 20.0;
    if (width < 1 || height < 1 || seconds <= 0.0) {
        std::fprintf(stderr, "usage: bench_FrameFloor [WIDTH HEIGHT [SECONDS]]\n");
        return 2;
    }
    SDL_Window* window = furrow::bench::openBareWindow(width, height);
    if (!window) return 1;
    const GLuint program = furrow::bench::linkProgram(kVertex, kFragment);
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uPicture"), 0);
    picture(width, height);
    glClearColor(0.31f, 0.35f, 0.38f, 1.0f);
    std::vector<double> frames;
    const std::uint64_t start = SDL_GetPerformanceCounter(), ticks = SDL_GetPerformanceFrequency();
    std::uint64_t last = start;
    for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        glViewport(0, 0, width, height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        const std::uint64_t now = SDL_GetPerformanceCounter();
        frames.push_back(1000.0 * static_cast<double>(now - last) / static_cast<double>(ticks));
        last = now;
        if (static_cast<double>(now - start) / static_cast<double>(ticks) >= seconds) running = false;
    }
    std::sort(frames.begin(), frames.end());
    std::printf("frames %zu median_ms %.3f\n", frames.size(), frames[frames.size() / 2]);
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
