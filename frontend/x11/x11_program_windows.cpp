/*
 * Gives the input focus to a started program's window where no window manager would, and later
 * asks the program's windows to close. The watch and the closer each open their own X connection
 * at first use and share one record, the window handed the focus. A wait runs beginWait, then
 * handleEvents whenever fd() is readable, then endWait, which clears that record. FocusHandover
 * and closeRequestFor decide from the facts read here, and the classes carry out the answer.
 * Requests about other clients' windows run under QuietErrors, since those windows can vanish at
 * any moment.
 */
#include "x11_program_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace zum {

namespace {

// A window may be gone by the time it is asked about: errors on these connections are
// expected and ignored, those of other connections (SDL's) go on to the handler before.
std::mutex quietMutex;
// Xlib has one error handler for the whole process, so the handler needs this to tell whose error
// it got. Both pointers are set and restored with quietMutex held.
Display* quietDisplay = nullptr;
XErrorHandler handlerBefore = nullptr;

// Returning is what matters here, as Xlib ignores the value: its default handler would end the
// process on a BadWindow.
int ignoreOwnErrors(Display* display, XErrorEvent* error) {
    if (display == quietDisplay) return 0;
    return handlerBefore ? handlerBefore(display, error) : 0;
}

// Holds the lock for its whole life, so the waiting thread and the bus thread take turns. Creating
// a second one on the same thread inside the first would deadlock.
class QuietErrors {
  public:
    explicit QuietErrors(Display* display) : lock_(quietMutex), display_(display) {
        quietDisplay = display;
        handlerBefore = XSetErrorHandler(ignoreOwnErrors);
    }
    ~QuietErrors() {
        // Errors arrive after the requests that caused them. This waits until the server has dealt
        // with them all, so late ones still meet the quiet handler; False keeps the events that
        // are read on the way.
        XSync(display_, False);
        XSetErrorHandler(handlerBefore);
        quietDisplay = nullptr;
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    std::lock_guard<std::mutex> lock_;
    Display* display_;
};

// unique_ptr skips its deleter for a null pointer, so a failed XOpenDisplay is not passed to
// XCloseDisplay.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A 32-bit property's first value.
std::optional<unsigned long> cardinalProperty(Display* display, Window window, Atom name,
                                              Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    // A missing property also returns Success, with type None and no data, so the type, format and
    // count have to be checked as well.
    if (XGetWindowProperty(display, window, name, 0, 1, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        actualType == type && format == 32 && count == 1 && data) {
        // Xlib delivers 32-bit items as longs, which take 8 bytes each on 64-bit Linux; reading
        // them through a 32-bit type would use the wrong layout.
        value = reinterpret_cast<unsigned long*>(data)[0];
    }
    if (data) XFree(data);
    return value;
}

class Connection {
  public:
    // The display must not be null, and display_ has to stay the first member because the others
    // are initialised from it.
    explicit Connection(DisplayPtr display)
        : display_(std::move(display)),
          root_(DefaultRootWindow(display_.get())),
          wmPid_(XInternAtom(display_.get(), "_NET_WM_PID", False)),
          supportingWmCheck_(XInternAtom(display_.get(), "_NET_SUPPORTING_WM_CHECK", False)) {}

    Display* display() const { return display_.get(); }
    Window root() const { return root_; }

    std::optional<int> ownerOf(Window window) const {
        const auto pid = cardinalProperty(display(), window, wmPid_, XA_CARDINAL);
        if (!pid) return std::nullopt;
        return static_cast<int>(*pid);
    }

    // The root's property can outlast the manager that set it, so the window it names is asked for
    // the same property. If the root names W and W names W, a manager runs; if W is gone or
    // silent, the entry is stale.
    bool windowManagerRunning() const {
        const auto named = cardinalProperty(display(), root_, supportingWmCheck_, XA_WINDOW);
        std::optional<unsigned long> again;
        if (named && *named != 0) {
            again = cardinalProperty(display(), *named, supportingWmCheck_, XA_WINDOW);
        }
        return windowManagerRuns(named, again);
    }

  private:
    DisplayPtr display_;
    Window root_;
    Atom wmPid_;
    Atom supportingWmCheck_;
};

// The window the focus was handed to while the current wait lasts: a window that names no
// process is known as the program's this way, so that its close can ask it too. Shared by
// the watch (the waiting thread) and the closer (the bus thread).
class HandedOver {
  public:
    void set(Window window) {
        std::lock_guard lock(mutex_);
        window_ = window;
    }
    Window get() const {
        std::lock_guard lock(mutex_);
        return window_;
    }

  private:
    mutable std::mutex mutex_;
    // None outside a wait and until a window is taken. It matches no real window, so nothing
    // unnamed is then asked to close.
    Window window_ = None;
};

DisplayPtr openDisplay() {
    return DisplayPtr(XOpenDisplay(nullptr));
}

class X11ProgramWindowWatch : public ProgramWindowWatch {
  public:
    X11ProgramWindowWatch(DisplayPtr display, std::shared_ptr<HandedOver> handedOver)
        : x_(std::move(display)), handedOver_(std::move(handedOver)) {}

    int fd() const override { return ConnectionNumber(x_.display()); }

    // The sync at the end of QuietErrors means the server knows the event mask on return, so a
    // window mapped after that is reported. The manager is looked for anew in each wait.
    void beginWait() override {
        QuietErrors quiet(x_.display());
        // Only while a program is waited for: between waits nothing reads the events.
        XSelectInput(x_.display(), x_.root(), SubstructureNotifyMask);
        handover_.begin(x_.windowManagerRunning());
    }

    void endWait() override {
        handedOver_->set(None);
        XSelectInput(x_.display(), x_.root(), NoEventMask);
        // True discards what is still queued, so that the next wait does not start with a map
        // event from this one. The mask is cleared first to stop new ones.
        XSync(x_.display(), True);
    }

    void handleEvents(const std::vector<int>& programProcesses) override {
        // The sync that ends the quiet errors may read events off the connection; left in
        // the queue, they would not wake the wait's poll, so they are handled here.
        do {
            handleQueuedAndPending(programProcesses);
        } while (XEventsQueued(x_.display(), QueuedAlready) > 0);
    }

  private:
    // Kept apart from the loop above so that its QuietErrors, and the sync in it, has ended before
    // the queue is checked again.
    void handleQueuedAndPending(const std::vector<int>& programProcesses) {
        QuietErrors quiet(x_.display());
        while (XPending(x_.display()) > 0) {
            XEvent event;
            XNextEvent(x_.display(), &event);
            // The mask also brings creations, moves and destructions of the root's children.
            if (event.type != MapNotify || event.xmap.event != x_.root()) continue;
            const Window window = event.xmap.window;
            MappedWindow mapped;
            mapped.topLevel = true;  // a child of the root: only those are reported here
            mapped.overrideRedirect = event.xmap.override_redirect;
            // Menus and the like are not given the focus, so their owner is not asked for.
            if (!mapped.overrideRedirect) mapped.pid = x_.ownerOf(window);
            if (handover_.takes(mapped, programProcesses)) {
                XRaiseWindow(x_.display(), window);
                // The window may be unmapped again by now; the resulting BadMatch is dropped by
                // the quiet handler. If it closes later, the focus reverts to its parent.
                XSetInputFocus(x_.display(), window, RevertToParent, CurrentTime);
                XFlush(x_.display());
                handedOver_->set(window);
            }
        }
    }

    Connection x_;
    FocusHandover handover_;
    std::shared_ptr<HandedOver> handedOver_;
};

class X11ProgramWindowCloser : public ProgramWindowCloser {
  public:
    X11ProgramWindowCloser(DisplayPtr display, std::shared_ptr<HandedOver> handedOver)
        : x_(std::move(display)),
          handedOver_(std::move(handedOver)),
          protocols_(XInternAtom(x_.display(), "WM_PROTOCOLS", False)),
          deleteWindow_(XInternAtom(x_.display(), "WM_DELETE_WINDOW", False)),
          closeWindow_(XInternAtom(x_.display(), "_NET_CLOSE_WINDOW", False)) {}

    void askToClose(const std::vector<int>& processes) override {
        QuietErrors quiet(x_.display());
        const bool managed = x_.windowManagerRunning();
        // Top-level windows are children of the root, or of a window manager's frames.
        for (const Window top : children(x_.root())) {
            // Only an unowned window is searched, and just one level down: a manager's frame names
            // no program, but the window inside it does. Children of an owned window are not asked
            // separately.
            if (!askIfOwned(top, processes, managed)) {
                for (const Window inner : children(top)) askIfOwned(inner, processes, managed);
            }
        }
        XFlush(x_.display());
    }

  private:
    std::vector<Window> children(Window window) const {
        Window root = None, parent = None;
        Window* list = nullptr;
        unsigned int count = 0;
        std::vector<Window> result;
        // Fails for a window that has gone since it was listed, which gives an empty list.
        if (XQueryTree(x_.display(), window, &root, &parent, &list, &count) && list) {
            result.assign(list, list + count);
        }
        if (list) XFree(list);
        return result;
    }

    bool offersDeleteWindow(Window window) const {
        Atom* list = nullptr;
        int count = 0;
        bool offers = false;
        if (XGetWMProtocols(x_.display(), window, &list, &count) && list) {
            offers = std::find(list, list + count, deleteWindow_) != list + count;
        }
        if (list) XFree(list);
        return offers;
    }

    // True when the window is one of `processes`' (asked or not).
    bool askIfOwned(Window window, const std::vector<int>& processes, bool managed) {
        const auto owner = x_.ownerOf(window);
        // A named process decides alone. The handed-over window counts only when it names none, so
        // a window naming another process is left alone even if it got the focus.
        const bool owned =
            owner ? std::find(processes.begin(), processes.end(), *owner) != processes.end()
                  : window == handedOver_->get();
        if (!owned) return false;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.format = 32;
        // A window offering WM_DELETE_WINDOW gets that message with or without a manager. One that
        // does not is put to the manager if there is one, and otherwise gets no message.
        switch (closeRequestFor(offersDeleteWindow(window), managed)) {
            case CloseRequest::DeleteWindowMessage:
                event.xclient.window = window;
                event.xclient.message_type = protocols_;
                event.xclient.data.l[0] = static_cast<long>(deleteWindow_);
                event.xclient.data.l[1] = CurrentTime;
                // With an empty event mask the server delivers the message to the client that
                // created the window.
                XSendEvent(x_.display(), window, False, NoEventMask, &event);
                break;
            case CloseRequest::AskWindowManager:
                event.xclient.window = window;
                event.xclient.message_type = closeWindow_;
                event.xclient.data.l[0] = CurrentTime;
                event.xclient.data.l[1] = 2;  // asked on the user's behalf
                // Sent to the root with the masks a window manager listens on; the window to close
                // is named in the event itself.
                XSendEvent(x_.display(), x_.root(), False,
                           SubstructureRedirectMask | SubstructureNotifyMask, &event);
                break;
            case CloseRequest::LeaveToSignals:
                break;
        }
        return true;
    }

    Connection x_;
    std::shared_ptr<HandedOver> handedOver_;
    Atom protocols_;
    Atom deleteWindow_;
    Atom closeWindow_;
};

}  // namespace

namespace {
// The connection is made at the first waited-for start, not at the front end's.
class LateX11ProgramWindowWatch : public ProgramWindowWatch {
  public:
    explicit LateX11ProgramWindowWatch(std::shared_ptr<HandedOver> handedOver)
        : handedOver_(std::move(handedOver)) {}
    // poll skips a negative descriptor, so a wait without an X connection still works on its other
    // descriptors.
    int fd() const override { return watch_ ? watch_->fd() : -1; }
    void beginWait() override {
        if (!watch_) {
            DisplayPtr display = openDisplay();
            // With no X server to reach, this wait goes on without a hand-over, and the next one
            // tries again. Once made, the connection is kept for later waits.
            if (!display) return;
            watch_ = std::make_unique<X11ProgramWindowWatch>(std::move(display), handedOver_);
        }
        watch_->beginWait();
    }
    void endWait() override {
        if (watch_) watch_->endWait();
    }
    void handleEvents(const std::vector<int>& programProcesses) override {
        if (watch_) watch_->handleEvents(programProcesses);
    }

  private:
    std::shared_ptr<HandedOver> handedOver_;
    std::unique_ptr<X11ProgramWindowWatch> watch_;
};

// The connection is made at the first close: most evenings have none.
class LateX11ProgramWindowCloser : public ProgramWindowCloser {
  public:
    explicit LateX11ProgramWindowCloser(std::shared_ptr<HandedOver> handedOver)
        : handedOver_(std::move(handedOver)) {}
    void askToClose(const std::vector<int>& processes) override {
        if (!closer_) {
            DisplayPtr display = openDisplay();
            // No window is asked then, and the next close tries to connect again.
            if (!display) return;
            closer_ = std::make_unique<X11ProgramWindowCloser>(std::move(display), handedOver_);
        }
        closer_->askToClose(processes);
    }

  private:
    std::shared_ptr<HandedOver> handedOver_;
    std::unique_ptr<X11ProgramWindowCloser> closer_;
};
}  // namespace

// Opens no connection, so it works without an X server. Both halves own the shared record, so
// either may be destroyed first.
X11ProgramWindows makeX11ProgramWindows() {
    auto handedOver = std::make_shared<HandedOver>();
    X11ProgramWindows windows;
    windows.watch = std::make_unique<LateX11ProgramWindowWatch>(handedOver);
    windows.closer = std::make_unique<LateX11ProgramWindowCloser>(handedOver);
    return windows;
}

}  // namespace zum
