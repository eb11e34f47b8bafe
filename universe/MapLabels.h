// Where the universe map writes each system's name: beside its square, on
// the side (below, above, right or left) where it overlaps least of the other
// names, the other squares and controls and the connecting lines, always
// inside the map. A name is shortened (with "…") only when no side takes it
// whole without a collision, and then only as far as a side takes it. The
// squares never move; only the names do. Plain C++: sizes come from the
// caller, in whatever unit it draws in.
#pragma once

#include <functional>
#include <vector>

namespace tarnwick::maps {

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Box&) const = default;
};

struct Segment {
  int x1, y1, x2, y2;
};

enum class Side { Below, Above, Right, Left };

struct Label {
  Box box;             // where the name is written
  Side side = Side::Below;
  int characters = 0;  // how many of the name's characters are kept (all: not shortened)
  bool shortened = false;
};

struct LabelRequest {
  std::vector<Box> squares;  // one per name
  std::vector<int> lengths;  // each name's length in characters
  // The width of the first n characters of name i, with "…" after them when
  // shortened.
  std::function<int(int name, int characters, bool shortened)> width;
  int height = 0;              // of a line of text
  int gap = 1;                 // between a square and its name
  Box area;                    // names stay within it
  std::vector<Box> obstacles;  // controls the names should not cover (the squares too)
  std::vector<Segment> lines;  // connections the names should not cross
};

std::vector<Label> placeLabels(const LabelRequest& request);

// How much two boxes overlap (area), and whether a segment crosses a box.
int overlap(const Box& a, const Box& b);
bool crosses(const Segment& line, const Box& box);

}  // namespace tarnwick::maps
