#include "gamepad.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <SDL.h>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "sdl_library.h"

namespace brawlvex {

namespace {

constexpr const char* kDeviceDir = "/dev/input";

// The stick leans a direction past half its travel and lets go of it under a
// quarter: the gap keeps a stick held near the edge from chattering.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 8192;

constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Start) + 1;

enum Direction { kUp, kDown, kLeft, kRight, kDirections };
constexpr std::array<PadButton, kDirections> kDirectionButtons{PadButton::Up, PadButton::Down,
                                                               PadButton::Left, PadButton::Right};

// SDL's buttons are named after an Xbox pad's, which are positions: A is the
// south button whatever the pad prints on it (with the labels hint off).
bool ButtonOf(int sdlButton, PadButton& button) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: button = PadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: button = PadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: button = PadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: button = PadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: button = PadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: button = PadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_START: button = PadButton::Start; return true;
    default: return false;
    }
}

int DirectionOf(int sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kRight;
    default: return -1;
    }
}

// Reads a non-blocking descriptor until it is empty. False when it is gone
// for good (an unplugged pad's node), which would otherwise stay readable.
bool Drain(int fd) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) continue;
        if (got < 0 && errno == EINTR) continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

}  // namespace

struct Gamepad::Pad {
    const SdlLibrary* sdl = nullptr;
    SDL_GameController* controller = nullptr;
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<bool, kDirections> dpad{};
    std::array<bool, kDirections> stick{};
    std::array<bool, kPadButtons> held{};  // by PadButton, as last announced

    ~Pad() {
        notifier.reset();
        if (fd >= 0) close(fd);
        if (controller) sdl->GameControllerClose(controller);
    }
};

Gamepad::Gamepad(QObject* parent) : QObject(parent) {
    watchDevices();
    if (PadMayBeIn(QString::fromLatin1(kDeviceDir))) start();
}

// Desktops give the player read access to a pad's event and joystick nodes
// (udev's uaccess), not to a keyboard's or a mouse's, and SDL opens no node it
// cannot read.
bool Gamepad::PadMayBeIn(const QString& folder) {
    const QDir devices(folder);
    const QStringList nodes = devices.entryList({QStringLiteral("event*"), QStringLiteral("js*")},
                                                QDir::System | QDir::Files);
    for (const QString& node : nodes) {
        if (access(QFile::encodeName(devices.filePath(node)).constData(), R_OK) == 0) return true;
    }
    return false;
}

bool Gamepad::start() {
    if (started_ || failed_) return started_;
    QString error;
    sdl_ = LoadSdl(error);
    if (!sdl_) {
        failed_ = true;
        qWarning("No gamepads: %s", qPrintable(error));
        return false;
    }
    // Positions, not labels: SDL would otherwise swap A and B on Nintendo pads.
    sdl_->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Ctrl+C and the session's TERM still end the game as Qt's programs end.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's HIDAPI drivers find their devices through udev, or without it by a
    // fresh scan every few seconds, which needs a timer; the kernel's own
    // drivers (xpad, hid-playstation, hid-nintendo, Steam's uinput pad) give
    // every pad of the mapping database through /dev/input. A player's
    // SDL_JOYSTICK_HIDAPI=1 still wins.
    sdl_->SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    // udev tells SDL of new pads on a socket of its own that nothing outside
    // SDL can wait on, and maybe after the node shows in /dev/input. Without
    // udev SDL watches /dev/input with inotify, as this does: the kernel puts
    // each change in both queues at once, so waking on ours finds it in SDL's.
    // It also works where no udev daemon runs (containers, Flatpak).
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 0);

    if (sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        failed_ = true;
        qWarning("No gamepads: %s", sdl_->GetError());
        return false;
    }
    started_ = true;
    // The pads already plugged in are announced by SDL's first events.
    pump();
    return true;
}

Gamepad::~Gamepad() {
    hotplug_.reset();
    if (hotplugFd_ >= 0) close(hotplugFd_);
    pads_.clear();
    if (started_) sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::watchDevices() {
    hotplugFd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (hotplugFd_ < 0) return;
    // The same changes SDL's own watch acts on; IN_ATTRIB is the node made
    // readable once udev has set its permissions.
    if (inotify_add_watch(hotplugFd_, kDeviceDir,
                          IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM) < 0) {
        close(hotplugFd_);
        hotplugFd_ = -1;
        return;
    }
    hotplug_ = std::make_unique<QSocketNotifier>(hotplugFd_, QSocketNotifier::Read);
    connect(hotplug_.get(), &QSocketNotifier::activated, this, [this] {
        Drain(hotplugFd_);
        if (!started_ && PadMayBeIn(QString::fromLatin1(kDeviceDir))) start();
        pump();
    });
}

void Gamepad::pump() {
    if (!started_) return;
    sdl_->PumpEvents();
    handleEvents();
}

// One event at a time, and nothing kept across a signal: a slot may open a
// modal box whose own event loop pumps again, or a pad may go meanwhile.
void Gamepad::handleEvents() {
    SDL_Event event;
    while (sdl_->PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            addPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            removePad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            setButton(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION:
            setAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        default:
            break;  // joystick events without a mapping, sensors, quit
        }
    }
}

void Gamepad::addPad(int deviceIndex) {
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (!controller) {
        qWarning("A gamepad could not be opened: %s", sdl_->GetError());
        return;
    }
    SDL_Joystick* joystick = sdl_->GameControllerGetJoystick(controller);
    const int id = sdl_->JoystickInstanceID(joystick);
    if (pads_.count(id)) {  // announced twice: at start-up and by the first pump
        sdl_->GameControllerClose(controller);
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->sdl = sdl_;
    pad->controller = controller;
    // A virtual pad has no node; SDL reads a real one on its own descriptor,
    // and this one only wakes the game when there is something to read.
    if (const char* path = sdl_->JoystickPath(joystick)) {
        pad->fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (pad->fd >= 0) {
            pad->notifier = std::make_unique<QSocketNotifier>(pad->fd, QSocketNotifier::Read);
            connect(pad->notifier.get(), &QSocketNotifier::activated, this, [this, id] { drainPad(id); });
        }
    }
    const QString name = QString::fromUtf8(sdl_->GameControllerName(controller));
    pads_.emplace(id, std::move(pad));
    emit padAdded(id, name);
}

void Gamepad::drainPad(int id) {
    const auto found = pads_.find(id);
    if (found == pads_.end()) return;
    Pad& pad = *found->second;
    if (!Drain(pad.fd)) pad.notifier->setEnabled(false);  // unplugged: SDL's removal follows
    pump();
}

// An unplugged pad's buttons were not let go by the player: no release is
// announced for them, only the removal.
void Gamepad::removePad(int id) {
    if (pads_.erase(id)) emit padRemoved(id);
}

void Gamepad::setButton(int id, int sdlButton, bool down) {
    if (const int direction = DirectionOf(sdlButton); direction >= 0) {
        setDirection(id, direction, false, down);
        return;
    }
    PadButton button;
    if (ButtonOf(sdlButton, button)) setHeld(id, button, down);
}

void Gamepad::setAxis(int id, int sdlAxis, int value) {
    if (sdlAxis != SDL_CONTROLLER_AXIS_LEFTX && sdlAxis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const auto found = pads_.find(id);
    if (found == pads_.end()) return;
    const bool horizontal = sdlAxis == SDL_CONTROLLER_AXIS_LEFTX;
    const int negative = horizontal ? kLeft : kUp;  // SDL's y grows downwards
    const int positive = horizontal ? kRight : kDown;
    const auto at = [](int direction) { return static_cast<std::size_t>(direction); };
    const auto& stick = found->second->stick;
    const auto leans = [](bool was, int towards) {
        return was ? towards > kStickRelease : towards > kStickPress;
    };
    const bool towardsNegative = leans(stick[at(negative)], -value);
    const bool towardsPositive = leans(stick[at(positive)], value);
    setDirection(id, negative, true, towardsNegative);
    setDirection(id, positive, true, towardsPositive);
}

// A direction is held while the D-pad or the stick holds it, and announced
// once for both.
void Gamepad::setDirection(int id, int direction, bool fromStick, bool down) {
    const auto found = pads_.find(id);
    if (found == pads_.end()) return;
    Pad& pad = *found->second;
    const auto d = static_cast<std::size_t>(direction);
    (fromStick ? pad.stick : pad.dpad)[d] = down;
    setHeld(id, kDirectionButtons[d], pad.stick[d] || pad.dpad[d]);
}

void Gamepad::setHeld(int id, PadButton button, bool down) {
    const auto found = pads_.find(id);
    if (found == pads_.end()) return;
    bool& held = found->second->held[static_cast<std::size_t>(button)];
    if (held == down) return;
    held = down;
    // SDL lets go of an unplugged pad's buttons before it reports the removal;
    // the player did not, so no release is announced.
    if (!down && !sdl_->GameControllerGetAttached(found->second->controller)) return;
    if (down) {
        emit pressed(id, button);
    } else {
        emit released(id, button);
    }
}

}  // namespace brawlvex
