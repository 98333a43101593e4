local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local Content = Engine.InputField.ContentType

local function focusedField(fields)
  local field = ui.add(ui.image(ui.screen(), "Field", { 0, 0, 200, 60 }), Engine.InputField, fields)
  field.textComponent = ui.add(ui.node(field, "Text"), Engine.Text, { fontSize = 20 })
  field.placeholder = ui.add(ui.node(field, "Hint"), Engine.Text, { text = "Name" })
  ui.tap(190, 30)
  return field
end

check.case("typing, moving and erasing go by whole characters", function()
  local field = focusedField()
  local heard = ui.record(field.onValueChanged)
  assert(field.isFocused and field.placeholder.enabled)
  ui.type("a海😀z")
  ui.keys("Left", "Backspace", "Home", "Delete", "Right")
  ui.type("盗")
  check.equal(heard, { "a海😀z", "a海z", "海z", "海盗z" })
  check.equal({ field.textComponent.text, field.placeholder.enabled }, { "海盗z", false })
  ui.tap(22, 50)
  check.equal(field.caretPosition, 1)
  ui.drag({ 2, 50 }, { 39, 50 })
  ui.up(39, 50)
  ui.type("x")
  check.equal(field.text, "xz")
end)

check.case("editing ends once, however it ends", function()
  for _, case in ipairs({
    { "old!", function() ui.keys("Return") end, submits = 1 },
    { "old", function() ui.keys("Escape") end },
    { "old!", function() ui.tap(500, 500) end },
    { "old!", function(field) field.enabled = false end },
  }) do
    local field = focusedField({ text = "old" })
    local ended, submitted = ui.record(field.onEndEdit), ui.record(field.onSubmit)
    ui.type("!")
    case[2](field)
    ui.type("ignored")
    ui.tap(500, 500)
    check.equal({ field.text, ended, #submitted }, { case[1], { case[1] }, case.submits or 0 })
  end
end)

check.case("the rules decide what gets in", function()
  for _, case in ipairs({
    { { contentType = Content.Integer }, "-1.2-a3", "-123" },
    { { contentType = Content.Decimal }, "1.2.3", "1.23" },
    { { contentType = Content.Alphanumeric }, "a_1 海", "a1" },
    { { contentType = Content.Password }, "secret", "secret", shown = "******" },
    { { characterLimit = 3 }, "ab😀c", "ab" },
    { { readOnly = true }, "a", "" },
    { {}, "a\n\tb\xff", "ab\u{FFFD}" },
  }) do
    local field = focusedField(case[1])
    ui.type(case[2])
    check.equal({ field.text, field.textComponent.text }, { case[3], case.shown or case[3] })
  end
end)

check.case("a long text scrolls to keep the caret in view", function()
  local field = focusedField()
  ui.type("一二三四五六七八九十甲乙丙")
  check.equal(field.textComponent.text, "四五六七八九十甲乙丙")
  ui.keys("Home")
  check.equal(field.textComponent.text, "一二三四五六七八九十")

  field = focusedField({ multiLine = true })
  for _, line in ipairs({ "one", "two", "three" }) do
    ui.keys("Return")
    ui.type(line)
  end
  check.equal(field.textComponent.text, "two\nthree")
  ui.keys("Up", "Up")
  ui.type("!")
  check.equal({ field.text, field.textComponent.text }, { "\none!\ntwo\nthree", "one!\ntwo\n" })
end)
