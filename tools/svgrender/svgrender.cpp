// svgrender: draws SVG pictures exactly as the game will (SDL2_image) and
// saves the result as a PNG, so a picture can be looked at without a window.
//
//   svgrender [--scale S] [--size WxH] [--bg #rrggbb] [--font FILE.ttf]
//             OUT.png LAYER...
//
// A LAYER is  picture.svg            drawn at the top-left corner, or
//             picture.svg@X,Y        drawn with its top-left corner at X,Y, or
//             text:X,Y,SIZE,#rrggbb,words   words centred on X,Y (needs --font),
// all in canvas units (one SVG user unit), X to the right and Y downwards.
// The output takes the size of --size, else of the first layer, times S.
// Run with SDL_VIDEODRIVER=offscreen where there is no display.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

[[noreturn]] void Die(const std::string& message) {
  std::fprintf(stderr, "svgrender: %s\n", message.c_str());
  std::exit(1);
}

struct Options {
  double scale = 1.0;
  int width = 0, height = 0;
  bool hasBackground = false;
  SDL_Color background{0, 0, 0, 255};
  std::string font;
  std::string out;
  std::vector<std::string> layers;
};

SDL_Color ParseColour(const std::string& hex) {
  unsigned value = 0;
  if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%x", &value) != 1)
    Die("colour '" + hex + "' is not #rrggbb");
  return SDL_Color{Uint8(value >> 16), Uint8(value >> 8), Uint8(value), 255};
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Die(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--scale") o.scale = std::atof(value().c_str());
    else if (arg == "--size") {
      if (std::sscanf(value().c_str(), "%dx%d", &o.width, &o.height) != 2) Die("--size wants WxH");
    } else if (arg == "--bg") {
      o.background = ParseColour(value());
      o.hasBackground = true;
    } else if (arg == "--font") o.font = value();
    else if (o.out.empty()) o.out = arg;
    else o.layers.push_back(arg);
  }
  if (o.out.empty() || o.layers.empty() || o.scale <= 0)
    Die("usage: svgrender [--scale S] [--size WxH] [--bg #rrggbb] [--font F.ttf] OUT.png LAYER...");
  return o;
}

Surface LoadSvg(const std::string& file, double scale) {
  Surface natural(IMG_LoadSVG_RW(SDL_RWFromFile(file.c_str(), "rb")));
  if (!natural) Die(file + ": " + IMG_GetError());
  if (scale == 1.0) return natural;
  int w = int(natural->w * scale + 0.5), h = int(natural->h * scale + 0.5);
  Surface sized(IMG_LoadSizedSVG_RW(SDL_RWFromFile(file.c_str(), "rb"), w, h));
  if (!sized) Die(file + ": " + IMG_GetError());
  return sized;
}

void Draw(SDL_Surface* target, SDL_Surface* picture, int x, int y) {
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_Rect place{x, y, picture->w, picture->h};
  SDL_BlitSurface(picture, nullptr, target, &place);
}

void DrawText(SDL_Surface* target, const Options& o, const std::string& layer) {
  int x = 0, y = 0, size = 0, used = 0;
  char colour[8] = {};
  if (std::sscanf(layer.c_str(), "text:%d,%d,%d,%7[#0-9a-fA-F],%n", &x, &y, &size, colour, &used) != 4)
    Die("text layer '" + layer + "' is not text:X,Y,SIZE,#rrggbb,words");
  if (o.font.empty()) Die("a text layer needs --font");
  TTF_Font* font = TTF_OpenFont(o.font.c_str(), int(size * o.scale));
  if (!font) Die(o.font + ": " + TTF_GetError());
  Surface words(TTF_RenderUTF8_Blended(font, layer.c_str() + used, ParseColour(colour)));
  TTF_CloseFont(font);
  if (!words) Die(std::string("text: ") + TTF_GetError());
  Draw(target, words.get(), int(x * o.scale) - words->w / 2, int(y * o.scale) - words->h / 2);
}

}  // namespace

int main(int argc, char** argv) {
  Options o = ParseOptions(argc, argv);
  if (SDL_Init(0) != 0 || TTF_Init() != 0) Die(SDL_GetError());

  int width = o.width, height = o.height;
  if (width == 0) {
    Surface first = LoadSvg(o.layers.front().substr(0, o.layers.front().find('@')), 1.0);
    width = first->w;
    height = first->h;
  }
  Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, int(width * o.scale + 0.5), int(height * o.scale + 0.5),
                                                32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) Die(SDL_GetError());
  const SDL_Color& bg = o.background;
  SDL_FillRect(canvas.get(), nullptr,
               SDL_MapRGBA(canvas->format, bg.r, bg.g, bg.b, o.hasBackground ? 255 : 0));

  for (const std::string& layer : o.layers) {
    if (layer.starts_with("text:")) {
      DrawText(canvas.get(), o, layer);
      continue;
    }
    int x = 0, y = 0;
    size_t at = layer.find('@');
    if (at != std::string::npos && std::sscanf(layer.c_str() + at + 1, "%d,%d", &x, &y) != 2)
      Die("layer '" + layer + "' wants FILE@X,Y");
    Surface picture = LoadSvg(layer.substr(0, at), o.scale);
    Draw(canvas.get(), picture.get(), int(x * o.scale), int(y * o.scale));
  }
  if (IMG_SavePNG(canvas.get(), o.out.c_str()) != 0) Die(o.out + ": " + IMG_GetError());
  TTF_Quit();
  SDL_Quit();
  return 0;
}
