#pragma once
// How low a thrown thing may fall before it is lost to the floor.
namespace game {

// The bottom of the lowest room of the loaded floors; without rooms, the bottom of the lowest
// tile ground; with neither, minus infinity (nothing is lost). Rooms are what the camera ever
// frames, so nothing below the lowest one can be seen, met or come back.
float LowestFloorBound();

}  // namespace game
