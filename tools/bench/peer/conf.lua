-- The peer engine's window: 640 x 480 like ours, no vsync (Xvfb has none; the
-- loop in main.lua keeps 60 frames a second), no modules a title needs not.
function love.conf(t)
  t.window.width = 640
  t.window.height = 480
  t.window.vsync = 0
  t.window.title = "peer title"
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
