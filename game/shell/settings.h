// The three settings the configuration file keeps: the character, tips and sounds.
#pragma once

namespace qm {

struct Settings {
    bool isEddie = true;
    bool tipsEnabled = true;
    bool soundsEnabled = false;

    bool operator==(const Settings&) const = default;
};

}  // namespace qm
