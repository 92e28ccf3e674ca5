// TODO: the command loop.
int main() {}
