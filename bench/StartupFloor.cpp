// The floor for the game's start-up: the least a program does to show a frame as the game does.
// It opens the same window (1280 x 720, an OpenGL 3.3 core context, vsync as the game asks for
// it), compiles one shader, draws one frame with it, shows it and exits. Time it as a whole
// process side by side with the game started to its first frame:
//   /usr/bin/time build/bench/bench_StartupFloor
//   /usr/bin/time build/app/furrow --script first.furrow   (first.furrow: "frames 1")
// It uses SDL2 and libepoxy alone, so it loads no more than a GL program must.
#include "bench/BareWindow.h"

#include <cstdio>

namespace {

const char* const kVertex = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
out vec4 colour;
void main() { colour = vec4(gl_FragCoord.xy / vec2(1280.0, 720.0), 0.5, 1.0); }
)";

}  // namespace

int main(int, char**) {
    SDL_Window* window = furrow::bench::openBareWindow(1280, 720);
    if (!window) return 1;
    const GLuint program = furrow::bench::linkProgram(kVertex, kFragment);
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    glFinish();
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
