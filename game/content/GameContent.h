#pragma once

namespace furrow {

// Adds the game's models, pictures and sounds to the engine's libraries, under the names the
// scenes use. Adding them again changes nothing.
void registerGameContent();

}  // namespace furrow
