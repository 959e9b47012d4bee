// Zentrel's entry function: start-up, the frame loop and the exit path.
int main()
{
    return 0;
}
