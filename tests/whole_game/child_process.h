// Another program, which does not outlive this object.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vlmr {

class ChildProcess {
 public:
  // All that it prints goes to the file.
  ChildProcess(std::vector<std::string> command, std::string outputFile);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  std::string Output() const;
  // Both answer its status, as waitpid gives it.
  int Wait();
  int End(int signal);

 private:
  std::string _outputFile;
  pid_t _id = 0;
};

}  // namespace vlmr
