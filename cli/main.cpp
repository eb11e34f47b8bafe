// tarnwick-cli: the command line, beside the windows.
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "cli/Commands.h"

#ifdef _WIN32
// Windows hands the arguments over as UTF-16: they are read as typed, accents
// and all, and the answers go out as UTF-8, which the console is told.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string argument(size > 0 ? static_cast<std::size_t>(size - 1) : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, argument.data(), size, nullptr, nullptr);
    arguments.push_back(std::move(argument));
  }
  SetConsoleOutputCP(CP_UTF8);
  return tarnwick::cli::run(arguments, std::cin, std::cout, std::cerr);
}
#else
int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return tarnwick::cli::run(arguments, std::cin, std::cout, std::cerr);
}
#endif
