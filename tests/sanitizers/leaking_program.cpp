// Loses a block on purpose: the sanitizer build must report it when the program ends.
int* volatile lost;

int main() {
  lost = new int[4];
  lost = nullptr;
}
