#pragma once

#include <array>
#include <string>

namespace gannet::skills {

// The keywords of designer formulas, as three parallel read-only tables. Their order decides which
// keyword wins where one begins another, and how variables are numbered.
struct Formula {
  static constexpr size_t COUNT = 69;
  using Table = std::array<std::string, COUNT>;

  // The keyword: "band".
  static const Table& formulaNameOne();
  // The keyword with its parameters, if it has any: "band(x,y)".
  static const Table& formulaNameTwo();
  // The server expression, in which the parameter text stands for the arguments.
  static const Table& formulaValue();
};

}  // namespace gannet::skills
