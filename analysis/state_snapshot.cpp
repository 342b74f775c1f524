// A compact copy of a play state for the search to keep many of, and the hash that tells two situations apart.
#include "analysis/state_snapshot.h"

#include <algorithm>
#include <cstring>

namespace qm {

namespace {

// The cells a level's play can touch: its playable cells and the ring around them.
int lastRowOf(const World& w) { return std::min(w.height() + 1, kTileGridSide - 1); }
// Both bounds are clamped to the grid's last index, so for a level as large as the grid the ring
// past its edge is not read.
int lastColOf(const World& w) { return std::min(w.width() + 1, kTileGridSide - 1); }

template <class T, int N>
void copyOut(const FixedList<T, N>& list, std::vector<T>& out) {
    out.assign(list.begin(), list.end());
}

// `in` must hold no more than N entries, since slots are written directly through the list's
// index.
template <class T, int N>
void copyIn(const std::vector<T>& in, FixedList<T, N>& list) {
    // The old count is kept so that slots left from a longer list can be cleared: old count 5 and
    // new size 3 reset slots 3 and 4.
    const int old = list.count;
    for (std::size_t i = 0; i < in.size(); ++i) list[static_cast<int>(i)] = in[i];
    list.count = static_cast<int>(in.size());
    // Slots past the end go back to their initial value, as the list's own removal leaves them.
    for (int i = list.count; i < old; ++i) list[i] = T{};
}

// A 64-bit mix of the values fed to it, in order.
class Hasher {
public:
    // Each value is folded in with shifted copies of the running state, then scrambled by an
    // xor-shift and multiply, so the same values in another order give another hash.
    void add(std::uint64_t v) {
        h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
        h_ = (h_ ^ (h_ >> 31)) * 0xBF58476D1CE4E5B9ull;
    }
    // Doubles are hashed by their bit pattern, so positions hash alike only when exactly equal.
    void add(double v) {
        std::uint64_t bits = 0;
        v = v == 0 ? 0.0 : v;  // -0 and 0 are the same position
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    // Going through uint32 makes -1 feed 0xFFFFFFFF, not a sign-extended 64-bit value.
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(bool v) { add(static_cast<std::uint64_t>(v)); }
    std::uint64_t value() const { return h_ ^ (h_ >> 29); }

private:
    // A fixed starting value makes the same sequence of values always give the same hash.
    std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

// The tiles whose animation phase changes what play does: the timed trap and the vanishing
// circuits (they block until they vanish). A cell being snapped is added apart.
bool phaseMatters(std::int32_t code) { return code == tile::kTimedTrap || code >= tile::kFirstVanishingCircuit; }

}  // namespace

// Capacity, not size, is counted, since reserved storage is memory the snapshot holds too.
std::size_t StateSnapshot::bytes() const {
    return sizeof(StateSnapshot) + tiles.capacity() * sizeof(std::int32_t) + extras.capacity() * sizeof(CellExtra) +
           falling.capacity() * sizeof(MovingObject) + enemies.capacity() * sizeof(Enemy) +
           turnSign.capacity() * sizeof(std::int32_t) + explosions.capacity() * sizeof(Explosion) +
           droppedBombs.capacity() * sizeof(DroppedBomb);
}

// The base patterns are stored row by row in the same order capture and restore walk, so cell (r,
// c) is at index r * (lastCol_ + 1) + c.
SnapshotCodec::SnapshotCodec(const SearchState& base)
    : lastRow_(lastRowOf(base.world)), lastCol_(lastColOf(base.world)) {
    for (int r = 0; r <= lastRow_; ++r)
        for (int c = 0; c <= lastCol_; ++c) basePattern_.push_back(base.world.cells.at(r, c).pattern);
}

StateSnapshot SnapshotCodec::capture(const SearchState& state) const {
    const World& w = state.world;
    StateSnapshot s;
    s.tiles.reserve(basePattern_.size());
    std::uint32_t index = 0;
    for (int r = 0; r <= lastRow_; ++r) {
        for (int c = 0; c <= lastCol_; ++c, ++index) {
            const TileCell& cell = w.cells.at(r, c);
            s.tiles.push_back(cell.tile);
            // Cells with zero animTime and the base pattern cost only their tile code; restore
            // puts those two values back by default.
            if (cell.animTime != 0 || cell.pattern != basePattern_[index])
                s.extras.push_back({index, cell.pattern, cell.animTime});
        }
    }
    copyOut(w.falling, s.falling);
    copyOut(w.enemies.list, s.enemies);
    // Only the first count() entries, those of live enemies, are kept from the fixed turn-sign
    // array.
    s.turnSign.assign(w.enemies.turnSign.begin(), w.enemies.turnSign.begin() + w.enemies.count());
    copyOut(w.explosions, s.explosions);
    copyOut(w.droppedBombs, s.droppedBombs);
    s.infotronsCollected = w.infotronsCollected;
    s.bombsCarried = w.bombsCarried;
    s.livesLeft = w.livesLeft;
    s.elapsedMs = w.elapsedMs;
    s.levelOutcome = w.levelOutcome;
    s.endings = w.endings;
    s.player = state.player;
    s.random = state.random;
    return s;
}

// `state` must be of the same level as the base: only rows 0..lastRow_ and columns 0..lastCol_ are
// written, and cells outside them stay as they are.
void SnapshotCodec::restore(const StateSnapshot& s, SearchState& state) const {
    World& w = state.world;
    std::uint32_t index = 0;
    for (int r = 0; r <= lastRow_; ++r) {
        for (int c = 0; c <= lastCol_; ++c, ++index) {
            TileCell& cell = w.cells.at(r, c);
            cell.tile = s.tiles[index];
            cell.pattern = basePattern_[index];
            cell.animTime = 0;
        }
    }
    for (const StateSnapshot::CellExtra& e : s.extras) {
        // With lastCol_ 11 (a level 10 wide) there are 12 cells a row, so index 26 is row 2,
        // column 2.
        TileCell& cell = w.cells.at(static_cast<int>(e.index) / (lastCol_ + 1), static_cast<int>(e.index) % (lastCol_ + 1));
        cell.pattern = e.pattern;
        cell.animTime = e.animTime;
    }
    copyIn(s.falling, w.falling);
    copyIn(s.enemies, w.enemies.list);
    // Clearing first keeps turn signs beyond the captured enemies from carrying over from the
    // state restored over.
    w.enemies.turnSign.fill(0);
    std::copy(s.turnSign.begin(), s.turnSign.end(), w.enemies.turnSign.begin());
    copyIn(s.explosions, w.explosions);
    copyIn(s.droppedBombs, w.droppedBombs);
    w.infotronsCollected = s.infotronsCollected;
    w.bombsCarried = s.bombsCarried;
    w.livesLeft = s.livesLeft;
    w.elapsedMs = s.elapsedMs;
    w.levelOutcome = s.levelOutcome;
    w.endings = s.endings;
    state.player = s.player;
    state.random = s.random;
}

// elapsedMs and levelOutcome are left out, so the same situation reached later hashes alike.
std::uint64_t stateHash(const SearchState& state, bool coarse) {
    const World& w = state.world;
    const PlayerState& p = state.player;
    Hasher h;
    const int lastRow = lastRowOf(w);
    const int lastCol = lastColOf(w);
    for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol; ++c) {
            const TileCell& cell = w.cells.at(r, c);
            h.add(cell.tile);
            // Timed traps always add their phase; a coarse hash drops only the vanishing circuits'
            // phases.
            if (phaseMatters(cell.tile) && !(coarse && cell.tile >= tile::kFirstVanishingCircuit)) h.add(cell.animTime);
        }
    }
    // Each list's count goes in before its entries, so entries cannot shift from one list into the
    // next and still hash alike.
    h.add(w.falling.count);
    for (const MovingObject& m : w.falling) {
        h.add(m.picture);
        h.add(m.x);
        h.add(m.y);
        h.add(m.motion);
        h.add(m.destCol);
        h.add(m.destRow);
        h.add(m.srcCol);
        h.add(m.srcRow);
        h.add(m.angle);
    }
    h.add(w.enemies.count());
    for (int i = 0; i < w.enemies.count(); ++i) {
        const Enemy& e = w.enemies[i];
        h.add(e.x);
        h.add(e.y);
        h.add(e.tile);
        h.add(e.state);
        h.add(e.targetX);
        h.add(e.targetY);
        h.add(e.rotation);
        h.add(e.heading);
        h.add(e.fromCol);
        h.add(e.fromRow);
        h.add(w.enemies.turnSign[static_cast<std::size_t>(i)]);
    }
    h.add(w.explosions.count);
    for (const Explosion& x : w.explosions) {
        h.add(x.col);
        h.add(x.row);
        h.add(x.phase);
    }
    h.add(w.droppedBombs.count);
    for (const DroppedBomb& b : w.droppedBombs) {
        h.add(b.col);
        h.add(b.row);
        h.add(b.timer);
    }
    h.add(w.infotronsCollected);
    h.add(w.bombsCarried);
    h.add(w.livesLeft);
    h.add(w.endings.levelWon);
    h.add(p.playerPosX);
    h.add(p.playerPosY);
    h.add(p.moveState);
    // A standing player's leftover targets do not split otherwise equal states.
    if (p.moveState != kStanding) {
        h.add(p.targetX);
        h.add(p.targetY);
    }
    // The snapped cell's phase is added here since phaseMatters leaves it out; the contains check
    // keeps the cell lookup inside the grid.
    if (p.moveState == kSnapping && TileGrid::contains(p.snapRow, p.snapCol)) {
        h.add(p.snapCol);
        h.add(p.snapRow);
        h.add(w.cells.at(p.snapRow, p.snapCol).animTime);
    }
    h.add(p.playerHit);
    h.add(p.hitRecoveryTime);
    h.add(p.blastImmune);
    h.add(p.playerDead);
    // Drawing from a copy leaves the state's own random source unadvanced.
    if (w.enemies.count() > 0) {
        // Enemies draw from the random source, and the idle fidget draws from it too.
        Random copy = state.random;
        h.add(copy.next());
        h.add(p.idleTime);
        h.add(p.fidgeting);
        h.add(p.fidgetTime);
    }
    return h.value();
}

}  // namespace qm
