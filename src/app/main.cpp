// TODO: options and the window loop.
int main() {}
