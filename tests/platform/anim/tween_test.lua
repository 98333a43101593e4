local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local Tweens, Ease, vec = Engine.Tweens, Engine.Ease, stage.vec

local function node() return Engine.GameObject.New("Node").transform end
local function slide(t, x, seconds) return Tweens.LocalMove(t, vec(x), seconds):SetEase(Ease.Linear) end
local function near(actual, expected) check.near(actual, expected, 1e-3) end

check.case("every ease ends on its target", function()
  local values = {}
  for ease = -1, 36 do
    Tweens.Value(2, 7, 0.1, function(value) values[ease] = value end):SetEase(ease)
  end
  Host.Frames(8)
  for ease = -1, 36 do check.equal(values[ease], 7) end
  check.equal({ Ease.InSine, Ease.InOutBounce, Ease.Flash, Ease.InOutFlash }, { 2, 31, 32, 35 })
  check.equal(Tweens.ActiveCount(), 0)
end)

check.case("the start value is read after the delay, and relative adds to it", function()
  local t, calls = node(), 0
  local tween = slide(t, 10, 1):SetRelative():SetDelay(0.5):OnComplete(function() calls = calls + 1 end)
  Host.Frames(20)
  t.localPosition = vec(100)
  Host.Frames(40)
  near(t.localPosition.x, 105)
  Host.Frames(40)
  check.equal({ t.localPosition.x, calls, tween:IsActive() }, { 110, 1, false })
end)

check.case("pause, play and kill reach tweens by target or id", function()
  local a, b, calls = node(), node(), 0
  slide(a, 6, 1):OnComplete(function() calls = calls + 1 end)
  slide(b, 6, 1):SetId("other"):OnComplete(function() calls = calls + 10 end)
  Host.Frames(10)
  check.equal({ Tweens.Pause(a), Tweens.Kill(nil) }, { 1, 0 })
  Host.Frames(10)
  near({ a.localPosition.x, b.localPosition.x }, { 1, 2 })
  Tweens.Kill("other")
  Tweens.Play(a)
  Host.Frames(10)
  near({ a.localPosition.x, b.localPosition.x }, { 2, 2 })
  Tweens.Kill(a, true)
  check.equal({ a.localPosition.x, calls }, { 6, 1 })
end)

check.case("a kept tween runs backwards, restarts and loops", function()
  local t = node()
  local tween = slide(t, 6, 0.1):SetAutoKill(false)
  tween:Complete()
  tween:PlayBackwards()
  Host.Frames(2)
  near(t.localPosition.x, 4)
  Host.Frames(10)
  check.equal({ t.localPosition.x, tween:IsPlaying() }, { 0, false })
  tween:SetLoops(2, Engine.LoopType.Yoyo):Restart()
  Host.Frames(8)
  near(t.localPosition.x, 4)
  Host.Frames(8)
  check.equal({ t.localPosition.x, tween:IsComplete() }, { 0, true })
  tween:Kill()
end)

check.case("turns, jumps, paths and snapping keep their shapes", function()
  local short, whole, jumper, walker, snapped = node(), node(), node(), node(), node()
  Tweens.LocalRotate(short, vec(0, 0, 340), 1):SetEase(Ease.Linear)
  Tweens.LocalRotate(whole, vec(0, 0, 340), 1):SetEase(Ease.Linear):SetRelative()
  Tweens.Jump(jumper, vec(4), 2, 3, 1)
  Tweens.Path(walker, { vec(1, 1), vec(2) }, 1):SetEase(Ease.Linear)
  slide(snapped, 2.4, 1):SetSnapping()
  Host.Frames(30)
  check.near({ short.localEulerAngles.z, whole.localEulerAngles.z }, { 350, 170 }, 0.01)
  near(jumper.position, vec(2, 2))
  near(walker.position, vec(1, 1))
  check.equal(snapped.localPosition.x, 1)
  Host.Frames(31)
  near(jumper.position, vec(4))
  near(walker.position, vec(2))
end)

check.case("a sequence appends, joins, calls back on every pass and rewinds", function()
  local t, log = node(), ""
  local sequence = Tweens.NewSequence()
  sequence:AppendCallback(function() log = log .. "(" end)
    :Append(slide(t, 6, 0.1)):Join(Tweens.Scale(t, vec(2, 2, 2), 0.2))
    :Append(slide(t, 0, 0.1)):AppendCallback(function() log = log .. ")" end)
    :Append(sequence):SetLoops(2):SetAutoKill(false)
  near(sequence:Duration(), 0.3)
  Host.Frames(15)
  near({ t.localPosition.x, t.localScale.x }, { 3, 2 })
  Host.Frames(30)
  check.equal(log, "()()")
  sequence:Rewind()
  check.equal({ t.localPosition.x, t.localScale.x }, { 0, 1 })
  sequence:Kill(true)
  check.equal({ t.localScale.x, log }, { 2, "()()" })
end)

check.case("a tween whose object has died ends quietly, and takes its sequence with it", function()
  local t = node()
  local alone = slide(t, 1, 0.1):OnComplete(error)
  local sequence = Tweens.NewSequence():AppendInterval(0.05):Append(slide(t, 1, 0.1)):OnComplete(error)
  Host.Frames(1)
  stage.remove(t)
  Host.Frames(15)
  check.equal({ alone:IsActive(), sequence:IsActive() }, { false, false })
end)

check.case("callbacks may fail, restart their tween or kill the others", function()
  local t, rounds = node(), 0
  slide(node(), 1, 0):OnComplete(function() error("spilt") end)
  local tween = slide(t, 1, 0)
  tween:OnComplete(function()
    rounds = rounds + 1
    if rounds < 3 then tween:Restart() else Tweens.Kill(t) end
  end)
  slide(t, 1, 0 / 0):SetDelay(math.huge)
  Host.Frames(5)
  check.logged("spilt")
  check.equal({ rounds, Tweens.ActiveCount() }, { 3, 0 })
end)

check.case("authored tweens start by themselves, and replay by id", function()
  local door = stage.spawn("Door")
  local fade, lift = table.unpack(door:GetComponents(Engine.TweenAnimation))
  local group = door:GetComponent(Engine.CanvasGroup)
  Host.Frames(3)
  near(group.alpha, 0.2)
  Host.Frames(30)
  near({ group.alpha, door.transform.localPosition.y }, { 0.8, 1 })
  check.equal(stage.child(door, "Lamp").gameObject.activeSelf, true)
  fade:RestartById("lift")
  Host.Frames(31)
  near(door.transform.localPosition, vec(5, 4))
  lift:PlayBackwards()
  fade:Restart(0)
  Host.Frames(3)
  near({ group.alpha, door.transform.localPosition.y }, { 0.35, 3.7 })
  stage.remove(door)
  check.equal(Tweens.ActiveCount(), 0)
end)

check.case("a text is written out with whole tags", function()
  local text = Engine.GameObject.New("Label"):AddComponent(Engine.Text)
  text.text = "old"
  local tween = Engine.UiTweens.Write(text, "海<color=red>a<b>b</b>c</color>", 4 / 60):SetAutoKill(false)
  local seen = {}
  for i = 1, 4 do
    Host.Frames(1)
    seen[i] = text.text
  end
  check.equal(seen, { "海", "海<color=red>a</color>", "海<color=red>a<b>b</b></color>",
                      "海<color=red>a<b>b</b>c</color>" })
  tween:Rewind()
  check.equal(text.text, "old")
end)

check.case("a curve follows its tangents and is level outside its keys", function()
  local line, bend = Engine.AnimationCurve.Linear(1, 0, 3, 4), Engine.AnimationCurve.EaseInOut(0, 0, 1, 1)
  near({ line:Evaluate(0), line:Evaluate(1.5), line:Evaluate(9), bend:Evaluate(0.25) }, { 0, 1, 4, 0.15625 })
end)
