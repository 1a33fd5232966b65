-- Our title drawn by the peer engine, to weigh a frame of ours against a frame
-- of a general engine doing the same work: the sea, its ripple (the sea drawn
-- into a canvas, then drawn through the same wave formula), the logo, the two
-- buttons at a fifth of their size and the pointer, every frame, 60 a second.
-- PEER_DATA is the game's data folder, PEER_FRAMES how many frames to draw.
-- At the end it prints the frames drawn and the process's CPU seconds.

local data = os.getenv("PEER_DATA")
local limit = tonumber(os.getenv("PEER_FRAMES") or "1200")
local images, canvas, wave = {}, nil, nil

local function image(name)
  local f = assert(io.open(data .. "/img/" .. name, "rb"))
  local bytes = f:read("*a")
  f:close()
  return love.graphics.newImage(love.filesystem.newFileData(bytes, name))
end

function love.load()
  images.sea = image("background_game.png")
  images.logo = image("title.png")
  images.single = image("singleplay.png")
  images.controls = image("sousasetumei.png")
  images.pointer = love.graphics.newQuad(0, 0, 32, 32, 96, 32)
  images.cursor = image("cursor.png")
  canvas = love.graphics.newCanvas(640, 480)
  -- The same two swells as the game's shader, with the built-in sin.
  wave = love.graphics.newShader([[
    uniform float t;
    vec4 effect(vec4 color, Image tex, vec2 uv, vec2 px) {
      float row = uv.y * 480.0;
      float k = 6.2831853 / 64.0;
      float fast = 6.2831853 * t * (11.0 / (641.0 / 60.0));
      float slow = 6.2831853 * t * (5.0 / (641.0 / 60.0));
      float shift = 5.0 * sin(row * k + fast) + 2.5 * sin(row * k * 0.37 - slow);
      vec2 p = vec2(clamp(uv.x + shift / 640.0, 0.5 / 640.0, 1.0 - 0.5 / 640.0), uv.y);
      return vec4(Texel(tex, p).rgb, 1.0);
    }
  ]])
end

local frame = 0

local function drawTitle()
  love.graphics.setCanvas(canvas)
  love.graphics.draw(images.sea, 0, 0)
  love.graphics.setCanvas()
  wave:send("t", (frame % 641) / 60)
  love.graphics.setShader(wave)
  love.graphics.draw(canvas, 0, 0)
  love.graphics.setShader()
  love.graphics.draw(images.logo, 100, 100)
  for _, b in ipairs({{images.single, 160}, {images.controls, 480}}) do
    local w, h = b[1]:getDimensions()
    love.graphics.draw(b[1], b[2], 360, 0, 0.2, 0.2, w / 2, h / 2)
  end
  love.graphics.draw(images.cursor, images.pointer, 320, 400)
end

local warm

-- utime + stime of the whole process, driver threads included, in ticks.
local function cpuTicks()
  local f = io.open("/proc/self/stat")
  local stat = f:read("*l")
  f:close()
  local fields = {}
  for v in stat:gsub("^.*%) ", ""):gmatch("%S+") do fields[#fields + 1] = v end
  -- The text after ") " starts at field 3: utime and stime are its 12th and 13th.
  return tonumber(fields[12]) + tonumber(fields[13])
end

-- The game's pace: a frame every 1/60 s, sleeping in between.
function love.run()
  love.load()
  local start = love.timer.getTime()
  return function()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then return 0 end
    end
    love.graphics.origin()
    love.graphics.clear(0, 0, 0)
    drawTitle()
    love.graphics.present()
    frame = frame + 1
    -- CPU from the 60th frame on, so that loading is left out as the
    -- game's own figures leave it out.
    if frame == 60 then warm = {cpuTicks(), love.timer.getTime()} end
    if frame >= limit then
      print(string.format("frames %d wall %.3f cpuTicks %d", frame - 60,
        love.timer.getTime() - warm[2], cpuTicks() - warm[1]))
      return 0
    end
    local due = start + frame / 60
    local now = love.timer.getTime()
    if due > now then love.timer.sleep(due - now) end
  end
end
