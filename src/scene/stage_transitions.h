// Stage changes: the hero walking off a stage's left or right edge, and the hero going through
// a door. Each is a task pushed over the game scene, so the world stays frozen but drawn while
// the screen closes to black, the new stage is built behind the black, and the screen opens on
// it again:
// - an edge change sweeps a black band across the screen (100 frames, the stage built at 50);
// - a door change closes an iris on the door and opens it on the hero (200 frames, the stage
//   built at 100).
// The new stage's music, its actors and the hero's place are all set while nothing shows.
#pragma once

constexpr int EDGE_TRANSITION_FRAMES = 100;
constexpr int DOOR_TRANSITION_FRAMES = 200;
// The widest iris: (DOOR_TRANSITION_FRAMES - 100) x 6 pixels, when the door change ends.
constexpr int IRIS_MAX_RADIUS = 600;

// Where a door leads, filled by the door that is entered: the stage, the door's centre (the
// iris closes on it) and the point where the hero comes out, all in world pixels.
struct DoorRequest {
  int target_stage;
  int door_x, door_y;
  int entry_x, entry_y;
};
extern DoorRequest door_request;

// Frames since the running change began; 0 while none runs. Only one change runs at a time.
extern int transition_counter;

// Task callbacks: they count and draw the same whether on top or covered.
void left_edge_task(int phase);
void right_edge_task(int phase);
void door_task(int phase);

// Fills door_request and starts the door change.
void enter_door(int target_stage, int door_x, int door_y, int entry_x, int entry_y);

// Covers the screen with black except a disc of radius r (0 covers everything) around the
// screen point (cx, cy).
void draw_iris(int cx, int cy, int r);

// The disc's half width on the rows dy = 0..r above and below its centre, from the midpoint
// circle; row 0 is r itself. `half_widths` holds at least r + 1 entries; r is 0..
// IRIS_MAX_RADIUS.
void iris_half_widths(int r, int* half_widths);

// The game scene's test after the hero has moved: past x < 32 with a left neighbour the left
// edge change starts, else past x > width x 32 - 32 with a right neighbour the right one.
void run_edge_tests();
