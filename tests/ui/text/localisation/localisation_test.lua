local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local ENGLISH, CHINESE, INDONESIAN = 1, 2, 3
local TEXTS = {
  [0] = { "Zero", "零" },
  [5] = { "Gull", "海鸥" },
  [6] = { "{0} has {1}", "{1}属于{0}" },
  [7] = { "{0} nets", "{0}张网" },
  [8] = { "{2}", "{2}" },
}
local manager, Bundles = MultilingualMgr.Instance, Gannet.XAssetBundleManager

local function label(class)
  local text = ui.add(ui.node(nil, "Label"), class or Engine.Text)
  return ui.add(text, MultilingualText), text
end

local function case(name, body)
  check.case(name, function()
    manager:SwitchLanguage(ENGLISH)
    body()
  end)
end

local function waitFor(owner, field, name)
  Host.Until(function() return owner[field] and owner[field].name == name end, 60)
end

case("without a language table every text is a stand-in", function()
  check.equal(manager:GetString(5), "ABC")
  manager:SetLuaTable({ nativeGetString = function(key) return TEXTS[key][manager:GetLanguageType()] end })
  for language, suffix in ipairs({ "en", "zh", "in" }) do manager:SetImageExtension(suffix, language) end
end)

case("only a positive key follows the language, and a hidden text catches up", function()
  local texts = {}
  for index, key in ipairs({ 5, 0, -1, 5 }) do
    local keyed
    keyed, texts[index] = label()
    keyed:SetMultilingualKey(key)
  end
  texts[4].gameObject:SetActive(false)
  manager:SwitchLanguage(CHINESE)
  check.equal({ texts[1].text, texts[2].text, texts[3].text, texts[4].text }, { "海鸥", "Zero", "", "Gull" })
  texts[4].gameObject:SetActive(true)
  check.equal(texts[4].text, "海鸥")
end)

case("arguments are translated and nested", function()
  local keyed, text = label()
  local nets = FormatParam.New(true, 7)
  nets:SetSubFormatParam({ FormatParam.New(false, -3) })
  keyed:FormatSetMultilingualKey(6, { FormatParam.New(true, 5), nets })
  check.equal(text.text, "Gull has -3 nets")
  manager:SwitchLanguage(CHINESE)
  check.equal(text.text, "-3张网属于海鸥")
  keyed:InvocationLinkFormatParam()
  keyed:PushFormatParam({ FormatParam.New(false, "{x}"), nets })
  keyed:GenerateLinkStr()
  check.equal(text.text, "{x}-3张网")
  Engine.Object.DestroyImmediate(text.gameObject)
end)

case("Lua is asked for the key, then for each argument's nested texts before its own", function()
  local asked = {}
  manager:SetLuaTable({ nativeGetString = function(key)
    asked[#asked + 1] = key
    return TEXTS[key][manager:GetLanguageType()]
  end })
  local function argument(key, nested)
    local param = FormatParam.New(true, key)
    if nested then param:SetSubFormatParam(nested) end
    return param
  end
  local keyed, text = label()
  -- 7 holds 8's text, which is 7's filled with 5's, and 0 stands beside them.
  local deep = argument(7, { argument(7, { argument(5) }) })
  for _, case in ipairs({
    { function() keyed:FormatSetMultilingualKey(6, { argument(5), argument(7, { argument(0) }) }) end,
      { 6, 5, 0, 7 }, "Gull has Zero nets" },
    { function() return Gannet.FastUI.XUIText.GetFormatParamStr(argument(6, { deep, argument(0) })) end,
      { 5, 7, 7, 0, 6 }, "Gull nets nets has Zero" },
    { function() return Gannet.FastUI.XUIText.GetFormatParamString(6, { deep, argument(0) }) end,
      { 6, 5, 7, 7, 0 }, "Gull nets nets has Zero" },
  }) do
    asked = {}
    local result = case[1]()
    check.equal({ asked, result or text.text }, { case[2], case[3] })
  end
  Engine.Object.DestroyImmediate(text.gameObject)
  manager:SetLuaTable({ nativeGetString = function(key) return TEXTS[key][manager:GetLanguageType()] end })
end)

case("a bad format, a failing table or arguments nested too deeply, too many or too long leave the text", function()
  local keyed, text = label()
  -- Each level holds the one below `width` times.
  local function chain(levels, format, width, leaf)
    local top = FormatParam.New(false, leaf)
    for _ = 1, levels do
      local link, list = FormatParam.New(false, format), {}
      for i = 1, width do list[i] = top end
      link:SetSubFormatParam(list)
      top = link
    end
    return top
  end
  text.text = "kept"
  for _, row in ipairs({ { 8, {} }, { 9, {} }, { 7, { chain(70, "{0}", 1, "end") } },
    { 7, { chain(16, "{0}{1}", 2, "") } }, { 7, { chain(22, "{0}{0}", 1, "x") } } }) do
    keyed:FormatSetMultilingualKey(row[1], row[2])
    check.logged("key  error  " .. row[1] .. "    ", 1)
  end
  check.equal(text.text, "kept")
  Engine.Object.DestroyImmediate(text.gameObject)
end)

case("an argument is never nested in itself, however it is set", function()
  local knot, middle = FormatParam.New(false, "{0}"), FormatParam.New(false, "{0}")
  local leaf = FormatParam.New(false, "a")
  middle.subFormatParamLs = { leaf, knot }
  local sets = {
    function(list) knot.subFormatParamLs = list end,
    function(list) knot:SetSubFormatParam(list) end,
    function(list) Gannet.FastUI.XUIText.SetFormatParamSubFormatParam(knot, list) end,
  }
  for _, set in ipairs(sets) do
    check.raises("nested in itself", set, { knot })
    check.raises("nested in itself", set, { leaf, middle })
  end
  check.equal(knot.subFormatParamLs, nil)
  sets[1]({ leaf, leaf })
  check.equal(Gannet.FastUI.XUIText.GetFormatParamStr(knot), "a")
end)

case("a failing subscriber is logged and the later ones miss the switch", function()
  local fail = function() error("aground") end
  manager.changeLanguage = manager.changeLanguage + fail
  local keyed, text = label()
  keyed:SetMultilingualKey(5)
  manager:SwitchLanguage(CHINESE)
  check.logged("SwitchLanguage Error ", 1)
  check.equal({ text.text, manager:GetLanguageType() }, { "Gull", CHINESE })
  manager.changeLanguage = manager.changeLanguage - fail
  manager:SwitchLanguage(CHINESE)
  check.equal(text.text, "海鸥")
end)

case("a link text shows its link once, and only with a positive key follows a switch", function()
  local asked = 0
  manager:SetLuaTable({ nativeGetString = function(key)
    asked = asked + 1
    return TEXTS[key][manager:GetLanguageType()]
  end })
  -- What the texts of earlier cases ask for.
  manager:SwitchLanguage(ENGLISH)
  local before = asked
  local shown = {}
  for index, key in ipairs({ -1, 0, 7 }) do
    local keyed
    keyed, shown[index] = label(MultilingualLinkText)
    shown[index].text, shown[index].linkKey = "See ", 5
    keyed:SetMultilingualKey(key)
    for _, active in ipairs({ false, true, false, true }) do shown[index].gameObject:SetActive(active) end
  end
  local function texts()
    return { shown[1].text, shown[2].text, shown[3].text }
  end
  asked = 0
  manager:SwitchLanguage(CHINESE)
  check.equal({ texts(), asked - before }, { { "See Gull", "ZeroGull", "{0}张网海鸥" }, 2 })
  -- Enabling shows each in the language of the moment.
  for _, text in ipairs(shown) do
    text.gameObject:SetActive(false)
    text.gameObject:SetActive(true)
  end
  check.equal(texts(), { "See 海鸥", "零海鸥", "{0}张网海鸥" })
  for _, text in ipairs(shown) do Engine.Object.DestroyImmediate(text.gameObject) end
  manager:SetLuaTable({ nativeGetString = function(key) return TEXTS[key][manager:GetLanguageType()] end })
  TEXTS[10] = { "Go <Link=here/>", "去<Link=这里/>" }
  local keyed, text = label(LinkText)
  keyed:SetMultilingualKey(10)
  check.equal(text.text, "去这里")
  Engine.Object.DestroyImmediate(text.gameObject)
end)

case("an image takes the language's sprite and its size, English for a missing Indonesian one", function()
  for key in pairs(TEXTS) do TEXTS[key][INDONESIAN] = "" end
  local image = ui.image(ui.screen(), "Flag", { 0, 0, 50, 50 })
  local raw = ui.add(ui.node(nil, "Raw"), Engine.RawImage)
  ui.add(image, MultilingualImage):SetMultilingualImageName("flag")
  ui.add(raw, MultilingualRawImage):SetMultilingualImageName("flag")
  waitFor(image, "sprite", "flag_en")
  image.gameObject:SetActive(false)
  manager:SwitchLanguage(CHINESE)
  waitFor(raw, "texture", "flag_zh")
  check.equal(image.sprite.name, "flag_en")
  image.gameObject:SetActive(true)
  waitFor(image, "sprite", "flag_zh")
  check.equal(ui.box(image), { 0, 0, 4, 8 })
  Engine.Object.DestroyImmediate(raw.gameObject)
  manager:SwitchLanguage(INDONESIAN)
  waitFor(image, "sprite", "flag_en")
  ui.screen()
end)

case("a name given without an image beside it does not follow the language until enabled", function()
  local node = ui.node(ui.screen(), "Late", { 0, 0, 50, 50 })
  ui.add(node, MultilingualImage):SetMultilingualImageName("flag")
  local image = ui.add(node, Engine.Image)
  manager:SwitchLanguage(CHINESE)
  Host.Frames(3)
  check.equal(image.sprite, nil)
  node.gameObject:SetActive(false)
  node.gameObject:SetActive(true)
  manager:SwitchLanguage(ENGLISH)
  waitFor(image, "sprite", "flag_en")
  ui.screen()
end)

case("a sprite renderer ends with the last language, and holds only that bundle", function()
  local function held()
    Host.Frames(3)
    Bundles.UnloadUnusedBundles()
    return { Bundles.CheckResCanLoad("flag_en"), Bundles.CheckResCanLoad("flag_zh") }
  end
  local renderer = Engine.GameObject.New("Flag"):AddComponent(Engine.SpriteRenderer)
  ui.add(renderer, MultiSpriteRenderer, { textureName = "flag" })
  waitFor(renderer, "sprite", "flag_en")
  for _, language in ipairs({ CHINESE, ENGLISH, CHINESE }) do manager:SwitchLanguage(language) end
  waitFor(renderer, "sprite", "flag_zh")
  check.equal(held(), { false, true })
  Engine.Object.DestroyImmediate(renderer.gameObject)
  check.equal(held(), { false, false })
end)

case("the textures of renderers and particle systems follow the language", function()
  local function material(renderer)
    renderer.sharedMaterial = Engine.Material.New(Engine.Shader.Find("Sprites/Default"))
    return renderer.sharedMaterial
  end
  local mesh = Engine.GameObject.New("Sail"):AddComponent(Engine.MeshRenderer)
  local system = Engine.GameObject.New("Sparks"):AddComponent(Engine.ParticleSystem)
  local sail, sparks = material(mesh), material(system:GetComponent(Engine.Renderer))
  sparks.mainTexture = Bundles.LoadAsset("spark_Multi_en", Engine.Texture)
  ui.add(mesh, MultiRenderer, { textureName = "flag" })
  ui.add(system, MultiObject, { particleSystems = { system } })
  Host.Frames(2)
  manager:SwitchLanguage(CHINESE)
  check.equal({ sail.mainTexture.name, sparks.mainTexture.name }, { "flag_zh", "spark_Multi_zh" })
end)
