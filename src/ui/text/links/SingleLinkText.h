#pragma once

#include "platform/script/LuaHandles.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/text/Text.h"

namespace gannet {

class Camera;

// A text with at most one underlined link, which calls a Lua function that the text holds.
class SingleLinkText : public Text, public IPointerClickHandler {
public:
  // The text with each <Link=text/> replaced by its text.
  static std::string GetShowStr(std::string_view str);

  // Whether the screen point is on the link, as of the last mesh build.
  bool IsRaycastLocationValid(Vector2 sp, Camera* camera) const;
  void OnPointerClick(PointerEventData& event) override;

protected:
  void Awake() override;
  void OnDestroy() override;
  void OnPopulateMesh(VertexStream& mesh) override;

  // Underlines so many of the mesh's glyphs and makes them clickable.
  void MarkLink(VertexStream& mesh, int first, int count, float thickness);

  LuaFunction luaFunction;

private:
  // The mesh holds the glyphs.
  virtual void AddLink(VertexStream& mesh) = 0;
  virtual void CallHandler() const = 0;

  void OnLayoutorMatChange();

  std::vector<Rect> raycast;
};

// Its link is the first place where the text of the first <Link=text/> stands.
class LinkText : public SingleLinkText {
public:
  float outLineHight = 6;  // the thickness of the underline

  // Reads the markup, which the inherited `SetText` does not. Lua knows it as "SetText".
  void SetLinkedText(std::string_view str);
  void SetLinkOnClickFunc(const LuaFunction& func) { luaFunction = func; }

  static std::string GetLinkStr(std::string_view str);

  // Without colour, size and link tags.
  static std::string GetReallyStr(std::string_view str);

  // Whether the vertices are not all in one place.
  static bool GetUVIsUse(std::span<const UIVertex> verts);

protected:
  void OnDestroy() override;

private:
  void AddLink(VertexStream& mesh) override;
  void CallHandler() const override { luaFunction.Call(); }

  std::string m_linkStr;
};

// Its link is the translation of `linkKey`, which `AddLinkStr` appends to the text.
class MultilingualLinkText : public SingleLinkText {
public:
  int linkKey = -1;  // only a positive one gives a link
  int outLineHight = 5;
  bool linkOutLine = false;  // hides everything but the link

  // Drops link tags, which `SetText` does not. It is the one that Lua knows as "SetText".
  void SetLinkedText(std::string_view str) { SetText(GetShowStr(str)); }
  void SetText(std::string_view text) override;

  // In place of the link that it appended before, unless the text has been set since.
  void AddLinkStr();

  // A negative key takes the function away.
  void SetLinkStrInfo(int key, const LuaFunction& func, int param);

  // Without colour and size tags.
  static std::string GetReallyStr(std::string_view str);

protected:
  void OnDestroy() override;

private:
  void AddLink(VertexStream& mesh) override;
  void CallHandler() const override { luaFunction.Call(luaCallFuncParam); }

  std::string Translation() const;

  int luaCallFuncParam = -1;
  size_t mLinkOffset = std::string::npos;
};

}  // namespace gannet
