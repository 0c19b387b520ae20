/*
 * Builds a climbing lattice row by row and recycles it in a ring of `gridHeight` slots. The
 * constructor makes the first rows; Follow then makes one for each further row climbed, in the
 * slot of the oldest, until the prize's row exists. A row takes its shape from the one below, so
 * rows must be made in order. Two counts run side by side: `gridIndex` addresses the ring, while
 * GridTopIndex adds the skipped rows and is what the prize, the power-ups and the unlocks are
 * measured against.
 */
#include "game/minigames/jumper/field/JumperField.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/minigames/jumper/field/JumperPowerUp.h"

namespace game::inline minigames {

namespace {

/// Below this row the outermost columns stay empty.
constexpr int FULL_WIDTH_ROW = 50;
/// The columns spread with the screen, up to 21:9. At the reference aspect they are `platformWidth` apart.
constexpr float WIDEST_ASPECT = 2.333f, REFERENCE_ASPECT = 1.4f;
constexpr Vec3 ITEM_OFFSET{0, 0.2f, -0.01f};

constexpr int PLAIN_TYPE = 0;
constexpr int FAKE_TYPE = JumperField::PLATFORM_TYPE_COUNT - 1;
/// The rows with which the other three types are unlocked, for good.
constexpr std::array PLATFORM_TYPE_UNLOCK_ROWS{27, 52, 77};
constexpr float SIDE_PLATFORM_CHANCE = 0.75f;
constexpr float PLAIN_PATH_CHANCE = 0.75f;

constexpr float COIN_CHANCE = 0.25f;
/// The share of that chance which is lost each time the player has outgrown the table of levels.
constexpr float COIN_CHANCE_DECAY = 0.7f;

/// A level has a power-up for each such share of the longest level.
constexpr float POWERUP_SPAWN_THRESHOLD = 0.25f;
constexpr int DEFAULT_POWERUP_ROW_INDEX = 50;

int RandomSide() {
    return Random::Chance(0.5f) ? 1 : -1;
}

// The item becomes a child of the platform, so it moves with it and goes when the platform is
// destroyed.
Object& PutOn(const JumperPlatformV2& platform, const Template& item) {
    return Instantiate(item, platform.Owner().Position() + ITEM_OFFSET, &platform.Owner());
}

}  // namespace

JumperField::JumperField(const JumperPresetData& preset, const JumperLevel& level, Object& parent,
                         CollapseHandler onCollapse)
    : preset(preset), level(level), parent(parent), onCollapse(std::move(onCollapse)), ring(preset.gridHeight) {
    if (preset.powerupTemplate && level.number >= preset.powerupSpawnLevel)
        powerUpRows = PowerUpRows(level, preset.LastLevelDistance());
    for (Row& row : ring) row.cells.resize(preset.gridWidth);
    correctPathX += RandomSide();
    // Makes `gridHeight` - 4 rows: with a height of 12, rows 1 to 8. After Follow(1) row 9 is
    // there too, and from row 4 on the ring spans the creature's row, three below and eight ahead.
    for (int i = ROWS_NOT_AHEAD; i < preset.gridHeight; ++i) GenerateRow();
}

// For a longest level of 100 rows and a top row of 60, a stretch is 25, so there are 3 stretches
// with a gap of 20. The first power-up is in row 10 and the next ones 20 apart: 10, 30, 50. A
// portal level of that size uses each multiple of 10 up to 50.
std::vector<int> JumperField::PowerUpRows(const JumperLevel& level, int lastLevelDistance) {
    int first = DEFAULT_POWERUP_ROW_INDEX;
    int count = 1;
    if (level.topRow < lastLevelDistance) {
        const int stretch = std::max(1, static_cast<int>(lastLevelDistance * POWERUP_SPAWN_THRESHOLD));
        const int stretches = (level.topRow + stretch - 1) / stretch;
        const int gap = level.topRow / stretches;
        // Half the gap, rounded up, so that it is at least 1 for a gap of 1 and the loop below
        // advances.
        first = gap - gap / 2;
        count = stretches + 1;
    }

    const bool atEveryMultiple = level.isPortal || level.topRow > lastLevelDistance;
    // With a top row of 60 the last candidate is row 53, from which the longest skip of 5 rows
    // ends in row 58, still short of the prize.
    const int end = level.topRow - JumperPowerUp::MAX_SKIP_DISTANCE - 1;
    std::vector<int> rows;
    for (int row = first; row < end && (atEveryMultiple || std::ssize(rows) < count);
         row += atEveryMultiple ? first : 2 * first)
        rows.push_back(row);
    return rows;
}

// A row at or below the highest one followed changes nothing, so falling back makes no rows.
void JumperField::Follow(int row) {
    for (; followedRow < row; ++followedRow) GenerateRow();
}

void JumperField::AddProgress(int rows) {
    skippedRows += rows;
    // Unlocks all types at once, because CheckForNewPlatformTypeUnlock compares for equality and
    // would miss an unlock row that the skip has jumped over.
    PlayerDataManager::SetUnlockedJumperPlatformTypes(FAKE_TYPE);
}

void JumperField::GenerateRow() {
    if (IsGiftRowMade()) return;

    Row& row = RowAt(gridIndex);
    for (Handle<JumperPlatformV2>& cell : row.cells) {
        if (cell) cell->Owner().Destroy();
        cell = nullptr;
    }
    // The number tells At which row now uses this slot, and Place reads the path column to mark
    // the path's platform. Both must be set before anything is spawned.
    row.number = gridIndex;
    row.pathColumn = correctPathX;

    const int left = GridTopIndex() < FULL_WIDTH_ROW ? 1 : 0;
    const int right = preset.gridWidth - 1 - left;
    for (int column = left; column <= right; ++column) {
        if (column == correctPathX || IsSupported(column)) TrySpawnPlatform(column);
    }

    // The path moves one column sideways in each row and turns back at the edges, so consecutive
    // path platforms are always diagonal neighbours.
    correctPathX += correctPathX == left ? 1 : correctPathX == right ? -1 : RandomSide();
    ++gridIndex;
    CheckForNewPlatformTypeUnlock();
}

// A platform needs another diagonally below it, of whatever type, which keeps a row to every other
// column. Row 1 has nothing below, so it may use just the two columns beside the centre, where the
// path also starts.
bool JumperField::IsSupported(int column) const {
    if (gridIndex == 1) return std::abs(column - CENTER_COLUMN) == 1;
    return At(gridIndex - 1, column - 1) || At(gridIndex - 1, column + 1);
}

// The prize's row gets the path platform alone. Elsewhere the path is never left out, while a side
// platform may be. Fake platforms stay empty; a power-up takes precedence over a coin.
void JumperField::TrySpawnPlatform(int column) {
    const bool isOnPath = column == correctPathX;
    if (GridTopIndex() == level.topRow) {
        if (!isOnPath) return;
        JumperPlatformV2& top = Place(PLAIN_TYPE, gridIndex, column);
        top.gift = PutOn(top, preset.GetGift(level.giftType).prize);
        return;
    }
    if (!isOnPath && !Random::Chance(SIDE_PLATFORM_CHANCE)) return;

    const int type = ChoosePlatformType(isOnPath);
    JumperPlatformV2& platform = Place(type, gridIndex, column);
    if (type == FAKE_TYPE) return;
    if (isOnPath && std::ranges::count(powerUpRows, GridTopIndex()) > 0) {
        platform.powerUp = PutOn(platform, preset.powerupTemplate).RequireComponent<JumperPowerUp>();
    } else if (Random::Chance(CoinSpawnChance())) {
        platform.coin = PutOn(platform, preset.coinTemplate);
    }
}

// The path draws from the types below FAKE_TYPE, so it can always be stood on; side platforms draw
// from the special types.
int JumperField::ChoosePlatformType(bool isOnPath) const {
    if (isOnPath && Random::Chance(PLAIN_PATH_CHANCE)) return PLAIN_TYPE;
    const int type = isOnPath ? Random::Range(PLAIN_TYPE, FAKE_TYPE) : Random::Range(PLAIN_TYPE + 1, FAKE_TYPE + 1);
    // Gives the lower of the drawn type and the highest unlocked one: with 1 unlocked, a drawn 3
    // becomes 1. With none unlocked everything is plain, side platforms included.
    return Clamp(PlayerDataManager::UnlockedJumperPlatformTypes(), PLAIN_TYPE, type);
}

JumperPlatformV2& JumperField::Place(int type, int row, int column) {
    const Vec3 position(GetXPosInGrid(column), RowHeight(row), 0);
    auto& platform = Instantiate<JumperPlatformV2>(preset.platformTemplates[type], position, parent.Get());
    platform.OnCollapse = onCollapse;
    platform.isCorrectPath = column == PathColumn(row);
    RowAt(row).cells[column] = platform;
    return platform;
}

// Runs after `gridIndex` has moved on, so the type is already available to the unlock row itself.
// Types unlock one at a time: a player with one type passes row 27 without effect and gets the
// second at row 52. The range test also guards the array index.
void JumperField::CheckForNewPlatformTypeUnlock() const {
    const int unlocked = PlayerDataManager::UnlockedJumperPlatformTypes();
    if (unlocked >= 0 && unlocked < FAKE_TYPE && GridTopIndex() == PLATFORM_TYPE_UNLOCK_ROWS[unlocked])
        PlayerDataManager::SetUnlockedJumperPlatformTypes(unlocked + 1);
}

float JumperField::CoinSpawnChance() const {
    // Integer division: with a table of 10 levels, numbers 0 to 9 give 0 and a chance of 0.25, and
    // 10 to 19 give 1 and a chance of 0.075.
    const int timesOutgrown = level.number / static_cast<int>(preset.levelDistances.size());
    return COIN_CHANCE * (1 - COIN_CHANCE_DECAY * timesOutgrown);
}

JumperPlatformV2* JumperField::At(int row, int column) const {
    // Rows a ring's height apart share a slot, so the number has to match; otherwise a row not yet
    // made would show the platforms of an old one.
    if (column < 0 || column >= preset.gridWidth || RowAt(row).number != row) return nullptr;
    return RowAt(row).cells[column].Get();
}

JumperPlatformV2& JumperField::TrySetCorrectPlatformInRow(int row) {
    JumperPlatformV2& old = *RowAt(row).cells[PathColumn(row)];
    if (!old.IsPlatformCollapsing()) return old;

    JumperPlatformV2& plain = Place(PLAIN_TYPE, row, PathColumn(row));
    plain.coin = old.coin;
    // The coin is still a child of the old platform and would be destroyed with it, so it must
    // move over first.
    if (plain.coin) plain.coin->SetParent(&plain.Owner());
    old.Owner().DestroyNow();
    return plain;
}

// Searches upwards through both diagonals. Gaps and fake platforms end a branch, and so does the
// highest row made, above which At gives null.
bool JumperField::LeadsToPath(int row, int column) const {
    const JumperPlatformV2* platform = At(row, column);
    if (!platform || platform->IsPlatformFake()) return false;
    return platform->isCorrectPath || LeadsToPath(row + 1, column - 1) || LeadsToPath(row + 1, column + 1);
}

// Merit is 0 for a gap or a fake, 1 for a platform that bears, 2 if it also leads back to the path
// and 3 if it is on the path. On a tie the left column wins, as `max` keeps the first.
const JumperPlatformV2* JumperField::BestStep(int row, int column) const {
    const auto merit = [&](int next) {
        const JumperPlatformV2* platform = At(row + 1, next);
        if (!platform || platform->IsPlatformFake()) return 0;
        return 1 + LeadsToPath(row + 1, next) + platform->isCorrectPath;
    };
    const int best = std::ranges::max({column - 1, column + 1}, {}, merit);
    return merit(best) > 0 ? At(row + 1, best) : nullptr;
}

// The centre column is at 0. On a 16:9 screen the spread is about 1.27, so column 5 stands about
// 2.54 platform widths to the right.
float JumperField::GetXPosInGrid(int column) const {
    const float spread = std::min(WIDEST_ASPECT, Camera::Main()->Aspect()) / REFERENCE_ASPECT;
    return spread * preset.platformWidth * (column - CENTER_COLUMN);
}

float JumperField::RowHeight(int row) const {
    return preset.firstOffset + preset.platformSpacing * (row - shiftedRows);
}

void JumperField::Shift() {
    // RowHeight subtracts this, so it must change together with the move below; otherwise new rows
    // would not line up with those already standing.
    shiftedRows += preset.gridHeight;
    for (Object* child : parent->Children()) child->Translate({0, -preset.RepositionDistance(), 0});
}

void JumperField::RefreshColumns() const {
    for (const Row& row : ring) {
        for (int column = 0; column < preset.gridWidth; ++column) {
            if (row.cells[column]) row.cells[column]->Owner().SetX(GetXPosInGrid(column));
        }
    }
}

}  // namespace game::inline minigames
