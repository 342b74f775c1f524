// Input scripts: runs of frames as text lines, turned into the frames' input, and recordings written back.
#include "game/shell/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "common/file_io.h"

namespace qm {

namespace {

using Kind = InputEvent::Kind;

// Both keyName and parseEvent use this table, so a name added here is written and read back alike.
constexpr std::array<std::pair<Key, std::string_view>, 16> kKeyNames{{
    {Key::Other, "Other"},   {Key::Escape, "Escape"}, {Key::Enter, "Enter"},   {Key::Space, "Space"},
    {Key::Backspace, "Backspace"}, {Key::Tab, "Tab"}, {Key::Up, "Up"},         {Key::Down, "Down"},
    {Key::Left, "Left"},     {Key::Right, "Right"},   {Key::PageUp, "PageUp"}, {Key::PageDown, "PageDown"},
    {Key::F1, "F1"},         {Key::F2, "F2"},         {Key::Letter, "Letter"}, {Key::Delete, "Delete"},
}};
// This is the highest bit number a "b+" or "b-" token may carry.
constexpr int kLastBit = static_cast<int>(InputBit::Button32);

// A key missing from the table is written as "Other" and is read back as Key::Other.
std::string_view keyName(Key key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    return "Other";
}

// Only a whole decimal integer passes, because from_chars has to use up all of the text: "12"
// passes, while "12a", "" and " 12" fail.
bool parseInt(std::string_view text, long long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The form is "x,y" with both parts in -100000..100000, so "10,20" gives x 10 and y 20. On
// failure, x and y are left unchanged.
bool parsePoint(std::string_view text, int& x, int& y) {
    const std::size_t comma = text.find(',');
    long long a = 0;
    long long b = 0;
    if (comma == std::string_view::npos || !parseInt(text.substr(0, comma), a) || !parseInt(text.substr(comma + 1), b))
        return false;
    if (a < -100000 || a > 100000 || b < -100000 || b > 100000) return false;
    x = static_cast<int>(a);
    y = static_cast<int>(b);
    return true;
}

bool parseEvent(std::string_view token, InputEvent& e) {
    if (token == "x") {
        e.kind = Kind::Close;
        return true;
    }
    if (token == "f+" || token == "f-") {
        e.kind = token[1] == '+' ? Kind::FocusGained : Kind::FocusLost;
        return true;
    }
    // Every remaining form has a two-character head followed by at least one more character.
    if (token.size() < 3) return false;
    const std::string_view rest = token.substr(2);
    const std::string_view head = token.substr(0, 2);
    if (head == "b+" || head == "b-") {
        long long bit = 0;
        if (!parseInt(rest, bit) || bit < 0 || bit > kLastBit) return false;
        e.kind = head[1] == '+' ? Kind::BitDown : Kind::BitUp;
        e.bit = static_cast<InputBit>(bit);
        return true;
    }
    if (head == "k+" || head == "k-") {
        e.kind = head[1] == '+' ? Kind::KeyDown : Kind::KeyUp;
        // The key name runs up to the first '+', and the rest is a list such as "+alt+ctrl":
        // "k+Enter+alt" gives a KeyDown of Enter with alt.
        std::string_view name = rest.substr(0, rest.find('+'));
        bool known = false;
        // The names in the table are distinct, so at most one of them matches.
        for (const auto& [k, n] : kKeyNames)
            if (n == name) {
                e.key = k;
                known = true;
            }
        if (!known) return false;
        // What is left is either empty or starts with '+', which the loop skips before reading
        // each modifier.
        std::string_view mods = rest.substr(name.size());
        while (!mods.empty()) {
            mods.remove_prefix(1);  // the '+'
            const std::string_view mod = mods.substr(0, mods.find('+'));
            if (mod == "alt") e.mods.alt = true;
            else if (mod == "ctrl") e.mods.ctrl = true;
            else if (mod == "shift") e.mods.shift = true;
            else return false;
            mods.remove_prefix(mod.size());
        }
        return true;
    }
    if (head == "t:") {
        unsigned value = 0;
        auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16);
        // Exactly two hex digits are accepted: "t:1b" gives character 27, while "t:1" and "t:100"
        // fail.
        if (ec != std::errc() || ptr != rest.data() + rest.size() || value > 255 || rest.size() != 2) return false;
        e.kind = Kind::Char;
        e.ch = static_cast<char>(value);
        return true;
    }
    if (head == "m:" || head == "p+" || head == "p-") {
        // "m:" is a move. For "p+" and "p-", the sign chooses between down and up.
        e.kind = head == "m:" ? Kind::PointerMove : head[1] == '+' ? Kind::PointerDown : Kind::PointerUp;
        return parsePoint(rest, e.x, e.y);
    }
    return false;
}

// This writes each kind in the form parseEvent reads. A character is always two hex digits, so any
// byte, a space included, stays inside one token.
std::string formatEvent(const InputEvent& e) {
    char buffer[32];
    switch (e.kind) {
    case Kind::BitDown: return "b+" + std::to_string(static_cast<int>(e.bit));
    case Kind::BitUp: return "b-" + std::to_string(static_cast<int>(e.bit));
    case Kind::KeyDown:
    case Kind::KeyUp: {
        std::string out = e.kind == Kind::KeyDown ? "k+" : "k-";
        out += keyName(e.key);
        if (e.mods.alt) out += "+alt";
        if (e.mods.ctrl) out += "+ctrl";
        if (e.mods.shift) out += "+shift";
        return out;
    }
    case Kind::Char:
        // Going through unsigned char makes a byte above 127 print as 80..ff rather than as a
        // sign-extended value.
        std::snprintf(buffer, sizeof buffer, "t:%02x", static_cast<unsigned>(static_cast<unsigned char>(e.ch)));
        return buffer;
    case Kind::PointerMove: return "m:" + std::to_string(e.x) + "," + std::to_string(e.y);
    case Kind::PointerDown: return "p+" + std::to_string(e.x) + "," + std::to_string(e.y);
    case Kind::PointerUp: return "p-" + std::to_string(e.x) + "," + std::to_string(e.y);
    case Kind::FocusGained: return "f+";
    case Kind::FocusLost: return "f-";
    case Kind::Close: return "x";
    }
    // This is reached only by a kind value that none of the cases covers.
    return "x";
}

// The keys a plain line can hold, with what pressing and letting go of each sends.
struct HeldKey {
    char letter;
    Key key;
    // C has no input bit, so only its key events, with Ctrl set on the key down, are sent.
    std::optional<InputBit> bit;
    Modifiers mods;
};
constexpr std::array<HeldKey, 6> kHeldKeys{{
    {'U', Key::Up, InputBit::Up, {}},
    {'D', Key::Down, InputBit::Down, {}},
    {'L', Key::Left, InputBit::Left, {}},
    {'R', Key::Right, InputBit::Right, {}},
    {'S', Key::Space, InputBit::Button1, {}},
    {'C', Key::Other, std::nullopt, {.ctrl = true}},
}};

// Input at the start of a plain line: keys let go, keys newly held, then the one-shot keys.
FrameInput plainLineInput(std::string_view keys, std::string& held) {
    // Releases come before presses, so when one line drops a key and adds another, the up comes
    // before the down.
    FrameInput input;
    for (const HeldKey& k : kHeldKeys) {
        const bool was = held.find(k.letter) != std::string::npos;
        const bool now = keys.find(k.letter) != std::string_view::npos;
        if (was && !now) {
            if (k.bit) input.bitUp(*k.bit);
            input.keyUp(k.key, {});
        }
    }
    for (const HeldKey& k : kHeldKeys) {
        const bool was = held.find(k.letter) != std::string::npos;
        const bool now = keys.find(k.letter) != std::string_view::npos;
        if (!was && now) {
            if (k.bit) input.bitDown(*k.bit);
            input.keyDown(k.key, k.mods);
            // Space also sends the typed character ' ', so the character handler sees it as well
            // as the key handler.
            if (k.key == Key::Space) input.typed(' ');
        }
    }
    // held now lists this line's keys in table order, ready for the next plain line's comparison.
    held.clear();
    for (const HeldKey& k : kHeldKeys)
        if (keys.find(k.letter) != std::string_view::npos) held.push_back(k.letter);
    // E and P are one-shot keys: down, typed character and up all happen in this frame, and they
    // are never recorded in held. The escape character is 27.
    if (keys.find('E') != std::string_view::npos) {
        input.keyDown(Key::Escape, {});
        input.typed(27);
        input.keyUp(Key::Escape, {});
    }
    if (keys.find('P') != std::string_view::npos) {
        input.keyDown(Key::Letter, {});
        input.typed('p');
        input.keyUp(Key::Letter, {});
    }
    return input;
}

// The line is split on spaces and tabs, and empty pieces are dropped: "  3 16\tU " gives "3", "16"
// and "U".
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Frames a script may hold in all: a day of play at 1 ms a frame, and some.
constexpr long long kMaxFrames = 100'000'000;
// This is the upper bound, in milliseconds, on a line's frame time.
constexpr long long kMaxLag = 60'000;

}  // namespace

// The result is built in a local and assigned only at the end, so on any error `script` keeps its
// old content and only `error` changes.
bool parseInputScript(std::string_view text, InputScript& script, std::string& error) {
    InputScript parsed;
    std::string held;
    long long total = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still parsed. A CR before the newline is removed below.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> w = words(line);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        if (w.empty()) continue;
        // A line whose first word starts with '#' is a comment. Only "# seed N" (N ≥ 0) and "#
        // speed N" (0..1000) set values; "#seed", or a malformed value, is ignored without an
        // error.
        if (w[0].front() == '#') {
            long long value = 0;
            if (w.size() == 3 && w[0] == "#" && w[1] == "seed" && parseInt(w[2], value) && value >= 0) parsed.seed = value;
            if (w.size() == 3 && w[0] == "#" && w[1] == "speed" && parseInt(w[2], value) && value >= 0 && value <= 1000)
                parsed.speed = static_cast<int>(value);
            continue;
        }
        long long count = 0;
        long long lag = 0;
        if (w.size() < 2 || !parseInt(w[0], count) || !parseInt(w[1], lag))
            return fail("expected COUNT DT [KEYS], got \"" + std::string(line.substr(0, 60)) + "\"");
        if (count < 1 || count > kMaxFrames) return fail("the frame count must be 1 to " + std::to_string(kMaxFrames));
        if (lag < 1 || lag > kMaxLag) return fail("the frame time must be 1 to " + std::to_string(kMaxLag) + " ms");
        // The total is checked after every line. Each count is at most 100000000, so the sum
        // cannot overflow before the check stops it.
        total += count;
        if (total > kMaxFrames) return fail("the script runs more than " + std::to_string(kMaxFrames) + " frames");
        FrameInput first;
        // The "=" form lists events explicitly and leaves held as it was, so the next plain line
        // compares against the last plain line's keys.
        if (w.size() >= 3 && w[2] == "=") {
            for (std::size_t i = 3; i < w.size(); ++i) {
                InputEvent e;
                if (!parseEvent(w[i], e)) return fail("unknown event \"" + std::string(w[i].substr(0, 40)) + "\"");
                first.events.push_back(e);
            }
        } else {
            if (w.size() > 3) return fail("too many fields");
            const std::string_view keys = w.size() == 3 ? w[2] : std::string_view();
            for (char k : keys)
                if (std::string_view("UDLRSCEP").find(k) == std::string_view::npos)
                    return fail(std::string("unknown key '") + k + "' (keys are U D L R S C E P)");
            first = plainLineInput(keys, held);
        }
        // Each line becomes one run: its input, its frame count and its frame time.
        parsed.runs.push_back({std::move(first), count, static_cast<int>(lag)});
    }
    script = std::move(parsed);
    return true;
}

// An empty frame extends the last run when the lag matches, so three empty 16 ms frames are stored
// as count 3. A run's input therefore belongs to its first frame only.
void InputScript::appendFrame(const FrameInput& input, int lag) {
    if (input.empty() && !runs.empty() && runs.back().lag == lag) {
        ++runs.back().count;
        return;
    }
    runs.push_back({input, 1, lag});
}

// This replays every run's events to find the keys and bits still down at the end. It then returns
// key ups, each with the mods of its first key down, followed by bit ups. After "b+3" with no
// "b-3", for example, the result holds "b-3".
FrameInput InputScript::letGoOfHeld() const {
    std::vector<InputBit> bits;
    std::vector<InputEvent> keys;
    for (const ScriptRun& run : runs) {
        for (const InputEvent& e : run.input.events) {
            switch (e.kind) {
            case InputEvent::Kind::BitDown:
                if (std::find(bits.begin(), bits.end(), e.bit) == bits.end()) bits.push_back(e.bit);
                break;
            case InputEvent::Kind::BitUp: std::erase(bits, e.bit); break;
            case InputEvent::Kind::KeyDown:
                if (std::none_of(keys.begin(), keys.end(), [&](const InputEvent& k) { return k.key == e.key; }))
                    keys.push_back(e);
                break;
            case InputEvent::Kind::KeyUp:
                std::erase_if(keys, [&](const InputEvent& k) { return k.key == e.key; });
                break;
            default: break;
            }
        }
    }
    FrameInput release;
    for (const InputEvent& k : keys) release.keyUp(k.key, k.mods);
    for (InputBit bit : bits) release.bitUp(bit);
    return release;
}

long long InputScript::frameCount() const {
    long long total = 0;
    for (const ScriptRun& run : runs) total += run.count;
    return total;
}

bool readInputScriptFile(const std::string& path, InputScript& script, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // Files larger than 64 MiB are refused. Errors from reading keep readWholeFile's text, and
    // only parse errors get the path in front.
    if (!readWholeFile(path, bytes, error, 64u * 1024 * 1024)) return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (parseInputScript(text, script, error)) return true;
    error = path + ": " + error;
    return false;
}

std::string formatInputScript(const InputScript& script) {
    std::ostringstream out;
    // The seed and speed lines appear only when set, in the "# name value" form the parser reads
    // back.
    if (script.seed) out << "# seed " << *script.seed << "\n";
    if (script.speed) out << "# speed " << *script.speed << "\n";
    for (const ScriptRun& run : script.runs) {
        out << run.count << ' ' << run.lag;
        // Recordings use only the "=" form. An empty input writes just the count and frame time,
        // which the parser reads back as a plain line with no keys.
        if (!run.input.empty()) {
            out << " =";
            for (const InputEvent& e : run.input.events) out << ' ' << formatEvent(e);
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace qm
