// The numbers of the on-screen messages, by name.
#pragma once

namespace qm {

enum class MessageId : int {
    InfotronDestroyedTip1 = 2,
    ExitTip = 3,
    InfotronDestroyedTip2 = 4,
    NoWayOutTip = 5,
    WayOutTip = 6,
    InfotronDestroyedTip3 = 7,
    LastTip = 7,  // numbers up to here are tips
    SoundsEnabled = 14,
    SoundsDisabled = 15,
    RedLevel = 16,
    EnterNameFirst = 17,
    ClickNameField = 18,
    NameTooShort = 19,
    SoundFailed = 20,
    UseExitOption = 21,
    InvincibleOn = 23,
    InvincibleOff = 24,
    TipsOn = 25,
    TipsOff = 26,
    EditEmptySlot = 27,
    DeleteEmptySlot = 28,
    NoNameToEdit = 29,
    NoNameToDelete = 30,
    // Start-up notices about files that were damaged and kept aside; their texts are written
    // when shown. A notice too wide for one line takes up to kNoticeLines numbers in a row.
    ConfigDamaged = 31,
    RosterDamaged = 34,
    LevelLoadFailed = 37,  // a level that cannot be played: the reason, written when shown
    // The main menu refuses a new name while all 100 places of the roster are taken.
    RosterFull = 40,
    // A change of the roster could not be saved; the text is written when shown (up to
    // kNoticeLines numbers in a row).
    RosterNotSaved = 41,
    // The best-times file: damaged at start-up, or a change that could not be saved (each up to
    // kNoticeLines numbers in a row, the texts written when shown).
    BestTimesDamaged = 44,
    BestTimesNotSaved = 47,
    // The par times file could not be used, in whole or in part: what was skipped (up to
    // kNoticeLines numbers in a row, the text written when shown).
    ParTimesSkipped = 50,
    // The level in play can no longer be won: why, and that Backspace tries again (up to
    // kNoticeLines numbers in a row, the text written when shown).
    LevelLost = 53,
    // The folder of the player's files could not be made: where and why (up to kNoticeLines).
    FilesFolderProblem = 56,
    // The Delete key asks before it deletes a player: whom, and how to go on (up to kNoticeLines).
    DeleteQuestion = 59,
    // A typed character is not taken into the name being typed: the name is full, or the font
    // has no picture for the character. A name never changes without a word.
    NameFull = 62,
    CharacterNotInNames = 63,
};

inline constexpr int kNoticeLines = 3;
static_assert(static_cast<int>(MessageId::RosterDamaged) == static_cast<int>(MessageId::ConfigDamaged) + kNoticeLines);
static_assert(static_cast<int>(MessageId::LevelLoadFailed) == static_cast<int>(MessageId::RosterDamaged) + kNoticeLines);

static_assert(static_cast<int>(MessageId::BestTimesDamaged) == static_cast<int>(MessageId::RosterNotSaved) + kNoticeLines);
static_assert(static_cast<int>(MessageId::BestTimesNotSaved) == static_cast<int>(MessageId::BestTimesDamaged) + kNoticeLines);
static_assert(static_cast<int>(MessageId::ParTimesSkipped) == static_cast<int>(MessageId::BestTimesNotSaved) + kNoticeLines);
static_assert(static_cast<int>(MessageId::LevelLost) == static_cast<int>(MessageId::ParTimesSkipped) + kNoticeLines);
static_assert(static_cast<int>(MessageId::FilesFolderProblem) == static_cast<int>(MessageId::LevelLost) + kNoticeLines);
static_assert(static_cast<int>(MessageId::DeleteQuestion) == static_cast<int>(MessageId::FilesFolderProblem) + kNoticeLines);

constexpr int messageNumber(MessageId id) { return static_cast<int>(id); }

}  // namespace qm
