/*
 * Opens an SDL window with an OpenGL ES context, feeds SDL's events to a world as input, and swaps
 * or reads back the picture. The constructor fills `state_`, whose window handle the other methods
 * use. `Pump` empties the event queue and hands each event to `Translate`, which places pointers
 * on the canvas and sends keys through `Press`. Window points serve for mouse positions, drawable
 * pixels for the screen's size and for `Capture`, and the two differ on a high-density display.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/render/gl/gl.h"
#include "engine/scene/world.h"
#include "platform/window/key_bindings.h"

namespace platform {
namespace {

using engine::InputEvent;
using Type = InputEvent::Type;

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;
constexpr int kDepthBits = 24;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void Paste(engine::Input& input) {
  // SDL hands over ownership of the clipboard text, and it must go back through `SDL_free`, not
  // `delete`.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text) input.Push({.type = Type::Text, .text = text.get()});
}

void Press(const SDL_KeyboardEvent& event, engine::Input& input) {
  KeyEffect effect = TranslateKey(event);
  if (effect.paste) Paste(input);
  for (engine::InputEvent& translated : effect.events) input.Push(std::move(translated));
}

/// A subsystem of SDL that is shut down again.
struct Video {
  Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// Members are destroyed in reverse order: the context goes before its window, and the video
// subsystem shuts down last. Reordering them would break that, also when the constructor throws
// halfway.
struct Window::State {
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};

  glm::ivec2 Pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // Each side is at least 1, so `Capture` has a pixel to read even when nothing is drawable.
    return glm::max(size, 1);
  }

  void Translate(const SDL_Event& event, engine::World& world) const;
};

void Window::State::Translate(const SDL_Event& event, engine::World& world) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  // Turns a fraction of the window, measured from the top left with y down, into canvas units from
  // the centre with y up. On a canvas of 1280 by 720, (0.75, 0.25) becomes (0.25, 0.25) after the
  // shift and flip, then (320, 180).
  const auto push = [&](Type type, int pointer, engine::Vec2 fraction, float wheel = 0) {
    const engine::Vec2 position = (fraction - 0.5f) * engine::Vec2(1, -1) * world.screen().CanvasSize();
    world.input().Push({.type = type, .pointer = pointer, .position = position, .wheel = wheel});
  };
  // Mouse events count in window points, so they are divided by the size in points. The floor of 1
  // prevents a division by zero.
  const auto mouse = [&](int x, int y) { return engine::Vec2(x, y) / engine::Vec2(glm::max(points, 1)); };
  const auto finger = [&](Type type) {
    // Pointer 0 belongs to the mouse, so fingers start at 1: finger id 0 becomes pointer 1. SDL
    // already gives finger positions as fractions of the window.
    push(type, static_cast<int>(event.tfinger.fingerId & 0xFFFF) + 1, {event.tfinger.x, event.tfinger.y});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      push(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, 0,
           mouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: push(Type::PointerMove, 0, mouse(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
      push(Type::Wheel, 0, mouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN: finger(Type::PointerDown); break;
    case SDL_FINGERMOTION: finger(Type::PointerMove); break;
    case SDL_FINGERUP: finger(Type::PointerUp); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Press(event.key, world.input()); break;
    case SDL_TEXTINPUT: world.input().Push({.type = Type::Text, .text = event.text.text}); break;
    default: break;
  }
}

Window::Window(const Options& options) {
  // Left to itself SDL falls back to drawing off screen, and the game would run unseen. Wayland is tried only
  // where there is a compositor, since its library prints its own complaint to stderr when there is none.
  const std::string drivers = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
  // SDL picks its driver when video starts, so the hints come before `State` is made. The override
  // priority beats an SDL_VIDEODRIVER variable in the environment; the default priority gives way
  // to it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : drivers.c_str(),
                          options.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // Otherwise a touch would also arrive as a mouse event and press pointer 0 beside the finger's
  // own pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  state_ = std::make_unique<State>();
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  // An alpha channel lets the renderer draw the canvas before the 3D picture; a display that offers none
  // gets a window without one, and the renderer draws in the usual order.
  for (const int alpha_bits : {8, 0}) {
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha_bits);
    // A context left from the first pass must go before the window it was made for is replaced.
    state_->context.reset();
    state_->window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (state_->window) state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
    if (state_->context) break;
  }
  if (!state_->window) Fail("Cannot open a window");
  if (!state_->context) Fail("No OpenGL ES 3.0 context");
  SDL_SetWindowMinimumSize(state_->window.get(), kSmallestWidth, kSmallestHeight);
  // Applies to the current context, which creating it has just set. Off screen there is no display
  // to wait for, so frames run unthrottled.
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

// Defined here because `State` is incomplete in the header, where `unique_ptr` could not delete
// it.
Window::~Window() = default;

void Window::SetIcon(const engine::Image& icon) {
  std::vector<std::uint8_t> pixels = icon.Pixels();
  // The surface borrows `pixels` instead of copying them, so the vector must outlive it. SDL
  // copies the icon when it is set, which is why the surface can be freed at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                            icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(state_->window.get(), surface);
  SDL_FreeSurface(surface);
}

bool Window::Pump(engine::World& world) {
  world.display().keep_screen_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The loop goes on after a quit, so the remaining events are still delivered. `open` starts
    // true on each call: only the call that meets the quit event returns false.
    if (event.type == SDL_QUIT) open = false;
    state_->Translate(event, world);
  }
  // Read once the queue is empty, so a resize among the events already counts.
  world.screen().pixels = state_->Pixels();
  return open;
}

void Window::Present() { SDL_GL_SwapWindow(state_->window.get()); }

engine::Image Window::Capture() const {
  const glm::ivec2 size = state_->Pixels();
  const std::ptrdiff_t row = std::ptrdiff_t{size.x} * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(row * size.y));
  // Framebuffer 0 is the window's own. Its back buffer is undefined after a swap, so a capture
  // belongs between drawing and `Present`.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL gives the bottom row first, so rows are swapped end for end. With 5 rows, 0 swaps with
  // 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels.begin() + row * y, pixels.begin() + row * (y + 1), pixels.end() - row * (y + 1));
  }
  // The window may have an alpha channel with values left by drawing; the captured image is made
  // opaque.
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return {size.x, size.y, std::move(pixels)};
}

}  // namespace platform
