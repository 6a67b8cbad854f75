// The one save slot, save/save.dat: the save record (world/save_record.h) as 484 bytes,
// little-endian, no header. Save points write it; "つづきから" reads it when the continued
// game is set up.
//
// Writing goes to a temporary file first, synced and renamed over the old file, so a crash, a
// power cut or a full disk in the middle never costs the player the save they had; the save
// it replaces is kept as save/save.dat.bak. Reading takes a record only when it can be a real
// game (a stage 0..20, a finite position inside that stage, item counts 0..10, all 484 bytes
// present). When save.dat is missing, unreadable or not such a record, the backup is read in
// its place, silently; with neither, the game has no save. The files are left as they are.
#pragma once

struct SaveRecord;

constexpr int SAVE_FILE_BYTES = 484;
constexpr const char* SAVE_PATH = "save/save.dat";
constexpr const char* SAVE_BACKUP_PATH = "save/save.dat.bak";

// Copies the area, the stage and the hero's position into the record and writes it. False when
// nothing could be written (no save folder, a full disk); the old save is then untouched.
bool save_game();

// Reads the save into the record: the difficulty, the flags and the item counts take effect
// at once, the hero's position and current_stage are set from it. Without a usable save (true
// only with one), the record's stage, difficulty and flags become 0 and nothing else changes.
// The caller rebuilds the held list and builds the stage.
bool load_game();

// The record as the file holds it, and back; decode is false for a record that cannot be a
// real game (the record is then untouched).
void encode_save_record(unsigned char (&bytes)[SAVE_FILE_BYTES]);
bool decode_save_record(const unsigned char* bytes, int size);
bool decode_save_record(const unsigned char* bytes, int size, SaveRecord* record);
