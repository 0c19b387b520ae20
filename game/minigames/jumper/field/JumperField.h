#pragma once

#include <vector>

#include "game/minigames/jumper/JumperLevel.h"
#include "game/minigames/jumper/field/JumperPlatformV2.h"

namespace game::inline minigames {

/// The platforms of a run: a diagonal lattice with a random path through it that leads to the prize. Only a ring of
/// rows about the creature exists. Rows count up from the ground, row 0, and keep their numbers when the world is
/// shifted; only their heights change.
class JumperField {
public:
    static constexpr int CENTER_COLUMN = 3;
    static constexpr size_t PLATFORM_TYPE_COUNT = 4;
    /// The creature's row and the three below it; the rest of the ring lies ahead.
    static constexpr int ROWS_NOT_AHEAD = 4;

    using CollapseHandler = std::function<bool(const JumperPlatformV2&)>;

    /// Makes the first rows below `parent`. The preset must outlive the field.
    JumperField(const JumperPresetData& preset, const JumperLevel& level, Object& parent, CollapseHandler onCollapse);

    /// The rows that hold a power-up if there are any, of which none is within reach of the prize.
    static std::vector<int> PowerUpRows(const JumperLevel& level, int lastLevelDistance);

    /// Makes the rows that a creature which has come as far as `row` needs ahead, in place of the lowest.
    void Follow(int row);
    /// Counts rows as climbed without making them.
    void AddProgress(int rows);
    /// The rows climbed.
    int Score() const { return followedRow + skippedRows; }
    int FollowedRow() const { return followedRow; }
    bool IsGiftRowMade() const { return GridTopIndex() > level.topRow; }

    /// Null for a gap, and outside the ring.
    JumperPlatformV2* At(int row, int column) const;
    /// The row must be in the ring.
    int PathColumn(int row) const { return RowAt(row).pathColumn; }
    /// Gives the row's path platform, after replacing it with a plain one if it is of the collapsing kind.
    JumperPlatformV2& TrySetCorrectPlatformInRow(int row);
    /// The best platform to jump to from a cell: the path, else a way back to it, else any that bears, else null.
    const JumperPlatformV2* BestStep(int row, int column) const;

    float GetXPosInGrid(int column) const;
    float RowHeight(int row) const;
    float CoinSpawnChance() const;

    /// Whether a creature in this row has left a whole ring below it since the last shift.
    bool IsDueForShift(int row) const { return row - shiftedRows >= preset.gridHeight - 1; }
    /// Moves everything below the parent down by a ring's height.
    void Shift();
    /// Spreads the columns over the present screen.
    void RefreshColumns() const;

private:
    struct Row {
        int number = 0;
        int pathColumn = CENTER_COLUMN;
        std::vector<Handle<JumperPlatformV2>> cells;
    };

    /// The next row to make, as the level counts it.
    int GridTopIndex() const { return gridIndex + skippedRows; }
    const Row& RowAt(int row) const { return ring[Wrap(row, preset.gridHeight)]; }
    Row& RowAt(int row) { return ring[Wrap(row, preset.gridHeight)]; }

    void GenerateRow();
    bool IsSupported(int column) const;
    void TrySpawnPlatform(int column);
    int ChoosePlatformType(bool isOnPath) const;
    JumperPlatformV2& Place(int type, int row, int column);
    void CheckForNewPlatformTypeUnlock() const;
    bool LeadsToPath(int row, int column) const;

    const JumperPresetData& preset;
    JumperLevel level;
    Handle<Object> parent;
    CollapseHandler onCollapse;
    std::vector<int> powerUpRows;

    std::vector<Row> ring;
    /// The next row to make, and the path's column in it.
    int gridIndex = 1;
    int correctPathX = CENTER_COLUMN;
    int followedRow = 0;
    int shiftedRows = 0;
    int skippedRows = 0;
};

}  // namespace game::inline minigames
