/*
 * Reads UI values from data, describes the widget types' fields, and carries out the calls that
 * buttons make on scene objects. A listener names a target object, an operation, optionally a
 * component type, and an argument as text. Button::awake checks the listeners and logs broken ones
 * early; Button::click later converts the argument and calls the operation on the matching
 * components that are ready. Failed lookups and bad arguments are logged rather than thrown.
 */
#include "engine/ui/Widgets.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"

namespace engine {

// ---- Field codecs ------------------------------------------------------------------------------

bool FieldCodec<Sprite>::read(const DataNode& n, Sprite& v, FieldContext& ctx) {
  // Null is a valid value that clears the sprite. The error paths below return before v is
  // touched, so a failed read keeps the old sprite.
  if (n.isNull()) {
    v = {};
    return true;
  }
  if (!n.isString()) {
    ctx.error(n, "expected a texture file name or null, found " + n.describe());
    return false;
  }
  std::string file = n.asString();
  if (!file.empty()) {
    // Tested before the name is joined to the textures folder, so the lookup below works with a
    // plain file name.
    if (!isSafeAssetName(file)) {
      ctx.error(n, "texture name \"" + file + "\" must be a plain file name inside textures/");
      return false;
    }
    // Without a current engine there is no asset folder to look in, so the name is accepted
    // without checking that the file exists.
    if (Engine* e = Engine::current()) {
      std::filesystem::path path = std::filesystem::path(e->assetDir()) / "textures" / file;
      if (!std::filesystem::is_regular_file(path)) {
        ctx.error(n, "texture file \"" + file + "\" not found in " + (std::filesystem::path(e->assetDir()) / "textures").string());
        return false;
      }
    }
  }
  v.file = std::move(file);
  return true;
}

bool FieldCodec<Fraction>::read(const DataNode& n, Fraction& v, FieldContext& ctx) {
  // Both ends are allowed, and values outside are rejected rather than clamped: 1.5 is an error
  // and leaves v as it was.
  if (!n.isNumber() || n.asNumber() < 0 || n.asNumber() > 1) {
    ctx.error(n, "expected a number from 0 to 1, found " + n.describe());
    return false;
  }
  v.value = static_cast<float>(n.asNumber());
  return true;
}

// ---- Listeners ---------------------------------------------------------------------------------

void UiListener::describe(TypeBuilder<UiListener>& t) {
  t.field("target", &UiListener::target)
      .field("operation", &UiListener::operation)
      .field("component", &UiListener::component)
      .field("argument", &UiListener::argument);
}

namespace {

// Walks up the base types, so "Graphic" also matches an Image. An empty name matches any
// component.
bool matchesType(const Component& c, std::string_view component) {
  if (component.empty()) return true;
  for (const TypeInfo* t = c.typeInfo(); t; t = t->base)
    if (t->name == component) return true;
  return false;
}

// The argument text as the operation wants it; false when it does not parse.
bool convertArgument(OpInfo::Arg kind, const std::string& text, OpArg& out) {
  // Empty text gives the default argument whatever the kind, and text given to an operation
  // without an argument is ignored; neither counts as a parse error.
  if (text.empty() || kind == OpInfo::Arg::None) {
    out = {};
    return kind == OpInfo::Arg::None || kind == OpInfo::Arg::String || text.empty();
  }
  const char* end = text.data() + text.size();
  if (kind == OpInfo::Arg::Int) {
    int v = 0;
    auto r = std::from_chars(text.data(), end, v);
    out = v;
    // The whole text must be used up: "12" passes, while "12px" stops at the p and fails, as does
    // "1.5" at its dot. The value is stored before this test, so a failure still leaves 12 or 1 in
    // out.
    return r.ec == std::errc() && r.ptr == end;
  }
  if (kind == OpInfo::Arg::Float) {
    float v = 0;
    auto r = std::from_chars(text.data(), end, v);
    out = v;
    return r.ec == std::errc() && r.ptr == end;
  }
  out = text;
  return true;
}

}  // namespace

bool readyForUiCall(Component& c) {
  if (c.destroyPending()) return false;
  if (c.isActiveAndEnabled()) return c.engine().readyForCalls(c);
  // Off now, but ready once: a collected object that has flown away still hears its button.
  return c.hasStarted();
}

// Calls the operation on each matching component, not just the first. A component that has it but
// is not ready is skipped silently; the log line is for objects where nothing matched.
void callUiOperation(SceneObject& object, std::string_view operation, std::string_view component,
                     const OpArg& argument) {
  Engine& engine = object.engine();
  int called = 0;
  // Copy: an operation may add components to the object.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object.components())
    if (!c->destroyPending() && matchesType(*c, component) && c->typeInfo() && c->typeInfo()->findOp(operation).first)
      targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    // Looked up again for each call, since an earlier operation may have destroyed a later target.
    Component* c = target.get();
    ++called;
    // A click in the frame after a panel was shown may come before its components' start.
    if (c && readyForUiCall(*c)) engine.call(*c, operation, argument);
  }
  if (!called)
    engine.log().write("UI listener: " + object.path() + " has no component with the operation \"" +
                       std::string(operation) + "\"");
}

// Runs the listeners in list order. One whose target is gone is passed over without a log line.
void invokeUiListeners(const std::vector<UiListener>& listeners) {
  for (const UiListener& l : listeners) {
    SceneObject* target = l.target.get();
    if (!target) continue;
    OpArg argument;
    // The first matching component that has the operation decides how the text is converted, and
    // that one value goes to the others too. A parse error is logged and the call still goes
    // ahead.
    for (const auto& c : target->components()) {
      if (!matchesType(*c, l.component) || !c->typeInfo()) continue;
      if (const OpInfo* op = c->typeInfo()->findOp(l.operation).first) {
        if (!convertArgument(op->arg, l.argument, argument))
          target->engine().log().write("UI listener: argument \"" + l.argument + "\" of " + target->path() + "." +
                                       l.operation + " does not parse");
        break;
      }
    }
    callUiOperation(*target, l.operation, l.component, argument);
  }
}

// Only logs and changes nothing. The prefix names the entry, for example "Menu/Play:
// Button.onClick[0]", so the faulty listener can be found in the data.
void checkUiListeners(const Component& owner, const char* field, const std::vector<UiListener>& listeners) {
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    const UiListener& l = listeners[i];
    std::string where = owner.gameObject().path() + ": " + owner.typeName() + "." + field + "[" + std::to_string(i) + "]";
    if (!l.target) {
      owner.engine().log().write(where + ": no target object");
      continue;
    }
    bool found = false;
    for (const auto& c : l.target->components())
      if (matchesType(*c, l.component) && c->typeInfo() && c->typeInfo()->findOp(l.operation).first) found = true;
    if (!found)
      owner.engine().log().write(where + ": " + l.target->path() + " has no component with the operation \"" +
                                 l.operation + "\"");
  }
}

// ---- Graphics ----------------------------------------------------------------------------------

void Graphic::describe(TypeBuilder<Graphic>& t) {
  t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Image::describe(TypeBuilder<Image>& t) {
  t.base<Graphic>()
      .field("sprite", &Image::sprite)
      .field("preserveAspect", &Image::preserveAspect)
      .field("imageType", &Image::imageType)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field("fillAmount", &Image::fillAmount_);
}

void Text::describe(TypeBuilder<Text>& t) {
  t.base<Graphic>()
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("bold", &Text::bold)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap)
      .field("lineSpacing", &Text::lineSpacing);
}

// Has no fields of its own, just the inherited color and raycastTarget.
void RaycastArea::describe(TypeBuilder<RaycastArea>& t) { t.base<Graphic>(); }
void RectMask::describe(TypeBuilder<RectMask>&) {}

// ---- Button ------------------------------------------------------------------------------------

void Button::awake() {
  checkUiListeners(*this, "onClick", onClick);
  // The action name can be checked only when an Input service already exists at this point;
  // otherwise it goes unreported.
  const Input* input = engine().service<Input>();
  if (!action.empty() && input && !input->hasAction(action))
    engine().log().write(gameObject().path() + ": Button.action: no input action \"" + action + "\"");
}

// Pointer releases and input actions both end here, so this test guards both. Listeners from data
// run before those added in code, and false means that neither ran.
bool Button::click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  invokeUiListeners(onClick);
  listeners_.raise();
  return true;
}

// Falls back to a graphic on the button's own object and is null when there is none, so callers
// must test it.
Graphic* Button::graphic() const { return targetGraphic ? targetGraphic.get() : getComponent<Graphic>(); }

// Disabled wins over pressed: a button switched off while held shows the disabled color.
Color Button::currentTint() const {
  if (!interactable) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

// Press is registered as an operation, so a listener can name it and set off a button from data.
void Button::describe(TypeBuilder<Button>& t) {
  t.field("interactable", &Button::interactable)
      .field("targetGraphic", &Button::targetGraphic)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("onClick", &Button::onClick)
      .field("action", &Button::action)
      .op("Press", &Button::Press);
}

}  // namespace engine
