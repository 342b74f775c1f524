// A digest of the whole play state (the world, the player and the random generator): two states that differ in anything a frame can change give different digests.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "game/player/player_state.h"
#include "game/world/world.h"
#include "platform/random.h"

namespace qm::test {

class PlayDigest {
public:
    std::uint64_t value() const { return hash_; }

    void add(std::uint64_t v) { hash_ = mix(hash_ ^ v); }
    void add(std::int32_t v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(bool v) { add(std::uint64_t{v ? 1u : 2u}); }
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    void add(const std::string& s) {
        add(static_cast<std::uint64_t>(s.size()));
        for (unsigned char ch : s) add(std::uint64_t{ch});
    }

    void add(const World& w) {
        const LevelHeader& h = w.header;
        add(h.tileSetFile), add(h.levelName), add(h.startX), add(h.startY), add(h.spareWord), add(h.width),
            add(h.height), add(h.infotronsNeeded);
        // The level's cells with their ring: every cell a level has.
        for (int r = 0; r <= w.height() + 1; ++r) {
            for (int c = 0; c <= w.width() + 1; ++c) {
                const TileCell& cell = w.cells.at(r, c);
                add(cell.tile), add(cell.spare), add(cell.layer), add(cell.pattern), add(cell.animTime),
                    add(cell.drawDX), add(cell.drawDY);
            }
        }
        add(w.enemies.count());
        for (int i = 0; i < w.enemies.count(); ++i) {
            const Enemy& e = w.enemies[i];
            add(e.x), add(e.y), add(e.col), add(e.row), add(e.tile), add(e.frame), add(e.frameCount), add(e.kind),
                add(e.state), add(e.targetX), add(e.targetY), add(e.rotation), add(e.heading), add(e.fromCol),
                add(e.fromRow), add(w.enemies.turnSign[static_cast<std::size_t>(i)]);
        }
        add(w.falling.count);
        for (const MovingObject& m : w.falling) {
            add(m.picture), add(m.x), add(m.y), add(m.targetX), add(m.targetY), add(m.motion), add(m.phase),
                add(m.patternCount), add(m.destCol), add(m.destRow), add(m.srcCol), add(m.srcRow), add(m.angle),
                add(m.arcX), add(m.arcY), add(m.soundPlayed);
        }
        add(w.explosions.count);
        for (const Explosion& x : w.explosions) add(x.x), add(x.y), add(x.col), add(x.row), add(x.phase);
        add(w.droppedBombs.count);
        for (const DroppedBomb& b : w.droppedBombs) add(b.col), add(b.row), add(b.timer);
        add(w.infotronsNeeded), add(w.infotronsCollected), add(w.bombsCarried), add(w.livesLeft), add(w.elapsedMs),
            add(static_cast<std::int32_t>(w.levelOutcome));
        const LevelEndings& e = w.endings;
        add(e.aborting), add(e.abortMs), add(e.levelWon), add(e.wonMs), add(e.winElapsedMs), add(e.deadMs),
            add(e.outcomeMs);
        add(w.levelInPlay), add(w.loadedTileSet), add(w.startSeed);
    }

    void add(const PlayerState& p) {
        add(p.playerPosX), add(p.playerPosY), add(p.playerX), add(p.playerY), add(p.moveState), add(p.targetX),
            add(p.targetY), add(p.snapCol), add(p.snapRow), add(p.idleTime), add(p.fidgeting), add(p.fidgetTime),
            add(p.playerHit), add(p.hitRecoveryTime), add(p.blastImmune), add(p.playerDead), add(p.pushRight),
            add(p.pushLeft), add(p.pushUp), add(p.pushDown), add(p.spriteOffsetX), add(p.spriteOffsetY);
        add(p.anim.picture), add(p.anim.frameCount), add(p.anim.looped), add(p.anim.position), add(p.anim.speed);
    }

    // The generator's next number stands for its state: the two map one to one.
    void add(const Random& random) {
        Random copy = random;
        add(copy.next());
    }

    // The digest of one play state.
    static std::uint64_t of(const World& world, const PlayerState& player, const Random& random) {
        PlayDigest d;
        d.add(world);
        d.add(player);
        d.add(random);
        return d.value();
    }

private:
    // splitmix64's finaliser: every bit of the input reaches every bit of the output.
    static std::uint64_t mix(std::uint64_t z) {
        z += 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t hash_ = 0x51ED270B27FA1C3Dull;
};

// The digests of a run's frames folded into one value, with the number of frames.
struct RunDigest {
    PlayDigest folded;
    long long frames = 0;

    void addFrame(const World& world, const PlayerState& player, const Random& random) {
        folded.add(PlayDigest::of(world, player, random));
        ++frames;
    }
};

}  // namespace qm::test
