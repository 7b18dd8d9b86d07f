#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QSocketNotifier;

namespace brawlvex {

struct SdlLibrary;

// A pad's buttons by where they sit, whatever they are labelled: South is A on
// an Xbox pad, Cross on a PlayStation pad and B on a Nintendo pad. The left
// stick counts as the D-pad.
enum class PadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    Start,
};

// The game controllers plugged in, through SDL's game-controller API on the UI
// thread: any pad in SDL's mapping database or in SDL_GAMECONTROLLERCONFIG,
// several at once, plugged and unplugged at any time. Each pad is named by a
// number of its own that is never reused in the run.
//
// SDL2 gives no file descriptor to wait on: it expects to be asked for its
// events over and over, from a timer or a thread of its own. The game sleeps
// until the player does something, so this wakes on the kernel's files
// instead: an inotify watch of /dev/input for pads coming and going, and each
// opened pad's own device node, both behind QSocketNotifiers. When one is
// readable it is drained and SDL is asked once for what it has read meanwhile
// from its own handles on the same files. Where there is no /dev/input, no pad
// can come, and nothing is watched.
//
// SDL itself is loaded and started only once /dev/input shows a node that a
// pad may be behind (see PadMayBeIn): a game played without a pad never
// loads it.
class Gamepad : public QObject {
    Q_OBJECT

public:
    explicit Gamepad(QObject* parent = nullptr);
    ~Gamepad() override;

    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Loads and starts SDL's game-controller subsystem, if not yet done; false
    // when SDL cannot be had (said once, as a warning). A virtual pad has no
    // node to show, so whoever plugs one starts SDL first.
    bool start();
    bool started() const { return started_; }
    // Whether `folder` holds an event or joystick node that this process can read.
    static bool PadMayBeIn(const QString& folder);
    // /dev/input is watched for pads plugged in.
    bool watchesDevices() const { return hotplug_ != nullptr; }
    int padCount() const { return static_cast<int>(pads_.size()); }

    // Has SDL read its devices once and delivers what changed. The notifiers
    // call it; a virtual pad has no file, so whoever changes one calls it too.
    void pump();

signals:
    void padAdded(int pad, const QString& name);
    // With no release of what the pad still held: the player let go of nothing.
    void padRemoved(int pad);
    void pressed(int pad, brawlvex::PadButton button);
    void released(int pad, brawlvex::PadButton button);

private:
    struct Pad;

    void watchDevices();
    void handleEvents();
    void addPad(int deviceIndex);
    void removePad(int pad);
    void setButton(int pad, int sdlButton, bool down);
    void setAxis(int pad, int sdlAxis, int value);
    void setDirection(int pad, int direction, bool fromStick, bool down);
    void setHeld(int pad, PadButton button, bool down);
    void drainPad(int pad);

    const SdlLibrary* sdl_ = nullptr;
    bool started_ = false;
    bool failed_ = false;
    int hotplugFd_ = -1;
    std::unique_ptr<QSocketNotifier> hotplug_;
    std::map<int, std::unique_ptr<Pad>> pads_;  // by SDL's instance id
};

}  // namespace brawlvex
