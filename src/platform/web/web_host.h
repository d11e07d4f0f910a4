#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "ports/input_event.h"
#include "platform/core/pad_reader.h"

class GameEntry;
class WebCanvas;
class WebKeys;
class WebConfigStore;
class WebNet;
class WebAudio;

// The page: frames on the browser's animation callback, touch, mouse and keys from the canvas and
// the window, the page's visibility, and the canvas kept at the screen's real pixels. The view fills
// the safe area the browser reports (clear of a notch and a home indicator): 720 units wide, taller
// than 1280 where the area is taller than 9 : 16; the screen past it is the view's beyond.
class WebHost final : public FrameHost {
public:
    WebHost(WebCanvas& canvas, WebKeys& keys, WebConfigStore& config, WebNet& net, WebAudio& audio);
    // Starts the frame loop and never returns.
    void run(GameEntry& game);
    // Before run: an observer of every frame, and a fixed step in place of the clock's. With the
    // step fixed the frames run back to back, as the desktop's bench runs them, and replay the
    // same seeded round however fast the page draws.
    void watch(FrameObserver& o) { observers_.push_back(&o); }
    void set_fixed_step(float dt) { fixed_step_ = dt; }
    // The page asked for a bench (?bench, with &seed=N; seed 1 without it).
    static bool bench_asked(uint64_t& seed);
    // Hands a bench's JSON result to the page's test hook.
    static void report_bench(const std::string& json);

    void pump(GameEntry& game) override;
    float elapsed() override;
    void begin_draw() override;
    void end_draw() override;
    bool view_size(float& w, float& h) const override;
    ViewBeyond beyond() const override;

    // Called by the page's event handlers.
    void queue(const InputEvent& ev) { events_.push_back({false, ev, Lifecycle::Back}); }
    void queue(Lifecycle kind) { events_.push_back({true, {}, kind}); }
    // CSS pixels on the canvas to view units.
    Vec2 to_view(double css_x, double css_y) const;
    void set_hidden(bool hidden);
    // The view's size and place on the page in CSS pixels, as JSON.
    std::string mapping() const;

private:
    struct Pending {
        bool lifecycle;
        InputEvent ev;
        Lifecycle kind;
    };

    WebCanvas& canvas_;
    WebKeys& keys_;
    WebConfigStore& config_;
    WebNet& net_;
    WebAudio& audio_;
    std::vector<Pending> events_;
    // Gamepads are polled once a frame.
    PadReader pads_;
    std::vector<InputEvent> pad_events_;
    double last_ms_ = 0.0;
    int px_w_ = 0, px_h_ = 0;   // canvas backing store
    double css_w_ = 0.0, css_h_ = 0.0;
    float view_w_ = 720.0f, view_h_ = 1280.0f;
    float scale_ = 1.0f;
    Vec2 offset_;
    ViewBeyond beyond_;
    bool first_frame_ = true;
    bool hidden_ = false;
    float fixed_step_ = 0.0f;
    std::vector<FrameObserver*> observers_;
    bool awake_ = false;  // the page was last asked to keep the screen on

    void fit();
    void listen();
};
